/*
 * Turns drawing calls into two kinds of renderer work: triangle lists for shapes and bars, and
 * sprite draws for pictures, glyphs, tiles and backgrounds. The public calls that draw ask live()
 * first, because the renderer pointer may be null, and the private helpers behind them rely on
 * that check. Shapes end in emit(), which passes their vertices on. Text goes through lines(),
 * which serves both drawing and measuring, so the two agree on breaks and widths. Room layers are
 * limited to, or repeated over, the area the view covers.
 */
#include "engine/draw.h"

#include "engine/maths.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// A local offset turned by a counter-clockwise angle, with y growing downward.
void turn(double angle, double& u, double& v)
{
    if (angle == 0)
        return;
    const double c = dcos(angle), s = dsin(angle);
    // At 90 degrees the offset (1, 0) becomes (0, -1), which is up on the screen. The new u waits
    // in tu because the next line still needs the old one.
    const double tu = u * c + v * s;
    v = -u * s + v * c;
    u = tu;
}

} // namespace

bool Draw::live() const
{
    return world_.renderer && world_.renderer->enabled;
}

// Uses the renderer without a check, so callers must have seen live() return true in the same
// call.
void Draw::emit(std::vector<Vertex>& v)
{
    if (!v.empty())
        world_.renderer->triangles(v);
}

void Draw::sprite(SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                  double angle, Color tint, double a)
{
    if (!live() || !world_.sprites.valid(sprite))
        return;
    // A set flat colour replaces the tint and also turns on the last flag, the one silhouette()
    // always passes as true.
    world_.renderer->sprite(
        {sprite, frame, x, y, xscale, yscale, angle, flat.value_or(tint), a, flat.has_value()});
}

void Draw::sprites(std::vector<SpriteDraw>& draws)
{
    if (!live())
        return;
    // This removes entries from the caller's own vector, and the order of the rest is kept.
    std::erase_if(draws, [this](const SpriteDraw& d) { return !world_.sprites.valid(d.sprite); });
    if (!draws.empty())
        world_.renderer->sprites(draws);
}

void Draw::sprite_part(SpriteId sprite, double frame, double left, double top, double width,
                       double height, double x, double y, double xscale, double yscale, Color tint,
                       double a)
{
    if (!live() || !world_.sprites.valid(sprite) || width <= 0 || height <= 0)
        return;
    // The part is handed over as edges, not as a size: left 4 with width 10 becomes 4 and 14.
    world_.renderer->sprite({sprite,
                             frame,
                             x,
                             y,
                             xscale,
                             yscale,
                             0,
                             tint,
                             a,
                             false,
                             {left, top, left + width, top + height}});
}

void Draw::sprite_tiled(SpriteId sprite, double frame, const Box& box, Color tint, double a)
{
    if (!live() || !world_.sprites.valid(sprite))
        return;
    const SpriteInfo& s = world_.sprites[sprite];
    // Each step is one whole frame at scale 1, and the last column and row are cut to what is
    // left. A box 100 wide with a 32-wide frame draws at offsets 0, 32, 64 and 96, the last piece
    // 4 wide.
    for (double y = box.top; y < box.bottom; y += s.height)
        for (double x = box.left; x < box.right; x += s.width)
            sprite_part(sprite, frame, 0, 0, std::min<double>(s.width, box.right - x),
                        std::min<double>(s.height, box.bottom - y), x, y, 1, 1, tint, a);
}

void Draw::silhouette(SpriteId sprite, double frame, double x, double y, double xscale,
                      double yscale, double angle, Color c, double a)
{
    if (!live() || !world_.sprites.valid(sprite))
        return;
    world_.renderer->sprite({sprite, frame, x, y, xscale, yscale, angle, c, a, true});
}

void Draw::rect(double x1, double y1, double x2, double y2, bool outline)
{
    if (!live())
        return;
    const Box b = box_between(x1, y1, x2, y2);
    if (outline) {
        // The lines are 1 wide and centred half a pixel inside the box, so the border stays within
        // it: with the top at 10, the line's centre is 10.5 and it covers 10 to 11.
        line(b.left, b.top + 0.5, b.right, b.top + 0.5);
        line(b.left, b.bottom - 0.5, b.right, b.bottom - 0.5);
        line(b.left + 0.5, b.top, b.left + 0.5, b.bottom);
        line(b.right - 0.5, b.top, b.right - 0.5, b.bottom);
        return;
    }
    rect_colors(b.left, b.top, b.right, b.bottom, color, color, color, color, alpha);
}

void Draw::rect_colors(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                       Color c4, double a)
{
    if (!live())
        return;
    // Two triangles that share the diagonal from top-left to bottom-right. The opacity comes from
    // the parameter a, not from the alpha field, so rect() has to pass alpha itself.
    std::vector<Vertex> v{{x1, y1, c1, a}, {x2, y1, c2, a}, {x2, y2, c3, a},
                          {x1, y1, c1, a}, {x2, y2, c3, a}, {x1, y2, c4, a}};
    emit(v);
}

// Builds circles and ellipses from slices around the centre: one triangle a slice when filled, a
// quad of two triangles when outlined. circle() and ellipse() check live() and the size before
// coming here.
void Draw::fan(double cx, double cy, double rx, double ry, bool outline)
{
    // One side for every two pixels of the larger radius, kept within 16 to 96: radius 10 gives
    // 16, radius 100 gives 50 and radius 400 gives 96.
    const int sides = std::clamp(static_cast<int>(std::max(rx, ry) / 2), 16, 96);
    std::vector<Vertex> v;
    v.reserve(static_cast<size_t>(sides) * 6);
    for (int n = 0; n < sides; ++n) {
        // The end angle of one slice is computed just as the start angle of the next, so
        // neighbouring slices meet without a gap.
        const double a1 = 360.0 * n / sides, a2 = 360.0 * (n + 1) / sides;
        // The sine is subtracted because y grows downward.
        const double x1 = cx + rx * dcos(a1), y1 = cy - ry * dsin(a1);
        const double x2 = cx + rx * dcos(a2), y2 = cy - ry * dsin(a2);
        if (!outline) {
            v.insert(v.end(),
                     {{cx, cy, color, alpha}, {x1, y1, color, alpha}, {x2, y2, color, alpha}});
            continue;
        }
        // The inner edge of the ring lies one pixel closer on both radii, which makes the outline
        // 1 wide.
        const double ix1 = cx + (rx - 1) * dcos(a1), iy1 = cy - (ry - 1) * dsin(a1);
        const double ix2 = cx + (rx - 1) * dcos(a2), iy2 = cy - (ry - 1) * dsin(a2);
        v.insert(v.end(), {{x1, y1, color, alpha},
                           {x2, y2, color, alpha},
                           {ix2, iy2, color, alpha},
                           {x1, y1, color, alpha},
                           {ix2, iy2, color, alpha},
                           {ix1, iy1, color, alpha}});
    }
    emit(v);
}

void Draw::circle(double x, double y, double r, bool outline)
{
    if (live() && r > 0)
        fan(x, y, r, r, outline);
}

void Draw::ellipse(double x1, double y1, double x2, double y2, bool outline)
{
    if (!live())
        return;
    const Box b = box_between(x1, y1, x2, y2);
    // fan() takes a centre and radii, so the box is halved here; a box with no width or no height
    // draws nothing.
    if (b.width() > 0 && b.height() > 0)
        fan((b.left + b.right) / 2, (b.top + b.bottom) / 2, b.width() / 2, b.height() / 2, outline);
}

void Draw::line(double x1, double y1, double x2, double y2, double width)
{
    if (!live())
        return;
    const double len = point_distance(x1, y1, x2, y2);
    // Two equal points have no direction, and the division by len below would fail.
    if (len == 0 || width <= 0)
        return;
    // The offset is at right angles to the line and half its width long. From (0, 0) to (10, 0)
    // with width 2 it is (0, 1), so the quad spans y from -1 to 1. The ends are cut flush at the
    // two points.
    const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    std::vector<Vertex> v{{x1 + nx, y1 + ny, color, alpha}, {x2 + nx, y2 + ny, color, alpha},
                          {x2 - nx, y2 - ny, color, alpha}, {x1 + nx, y1 + ny, color, alpha},
                          {x2 - nx, y2 - ny, color, alpha}, {x1 - nx, y1 - ny, color, alpha}};
    emit(v);
}

void Draw::triangle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!live())
        return;
    std::vector<Vertex> v{{x1, y1, color, alpha}, {x2, y2, color, alpha}, {x3, y3, color, alpha}};
    emit(v);
}

void Draw::triangle_strip(const std::vector<Vertex>& strip)
{
    if (!live() || strip.size() < 3)
        return;
    std::vector<Vertex> v;
    v.reserve((strip.size() - 2) * 3);
    // Each vertex from the third on closes one triangle, so 5 vertices become 3 triangles, or 9
    // vertices in the list. Their own colours and alphas are kept.
    for (size_t n = 2; n < strip.size(); ++n)
        v.insert(v.end(), {strip[n - 2], strip[n - 1], strip[n]});
    emit(v);
}

void Draw::bar(double x1, double y1, double x2, double y2, double amount, Color back, Color low,
               Color high, bool show_back, bool show_border)
{
    if (!live())
        return;
    const Box b = box_between(x1, y1, x2, y2);
    // Amounts outside 0 to 100 are held at the ends. At 25, t is 0.25, so a bar 200 wide is filled
    // for 50 and its colour lies a quarter of the way from low to high.
    const double t = clamp(amount, 0, 100) / 100;
    // rect() draws with the color field, so it is borrowed for the three layers and put back at
    // the end. The border comes last so that the fill does not cover it.
    const Color keep_color = color;
    if (show_back) {
        color = back;
        rect(b.left, b.top, b.right, b.bottom);
    }
    if (t > 0) {
        color = merge_color(low, high, t);
        rect(b.left, b.top, b.left + b.width() * t, b.bottom);
    }
    if (show_border) {
        color = c_black;
        rect(b.left, b.top, b.right, b.bottom, true);
    }
    color = keep_color;
}

// Adds up the advances of the characters the font has. Spacing goes between characters only, so
// the last one is taken off again: widths 6 and 8 with spacing 1 give 15. The flag any keeps a
// line with no known character at 0.
double Draw::line_width(const SpriteFont& f, const std::u32string& chars) const
{
    double w = 0;
    bool any = false;
    for (char32_t c : chars) {
        const int frame = f.frame_of(c);
        if (frame < 0)
            continue;
        w += f.widths[static_cast<size_t>(frame)] + f.spacing;
        any = true;
    }
    return any ? w - f.spacing : 0;
}

namespace {

// The parts of a text between separators, the last one included even when empty.
std::vector<std::u32string> split(const std::u32string& text, char32_t separator)
{
    std::vector<std::u32string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::u32string::npos) {
            // When the text ends in a separator, start equals its length, and substr then gives an
            // empty part. So "a##" yields "a" and two empty parts, and an empty text yields one.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

// One paragraph broken at spaces so no line is wider than `width`; a word wider than that
// keeps a line of its own.
void Draw::wrap(const SpriteFont& f, const std::u32string& paragraph, double width,
                std::vector<Line>& out) const
{
    std::u32string current;
    for (const std::u32string& word : split(paragraph, U' ')) {
        const std::u32string tried = current.empty() ? word : current + U' ' + word;
        // The test for an empty line lets an overlong word be taken as it is, instead of pushing
        // an empty line before it. If a line holds "aa bb" but not "aa bb cc", the first is pushed
        // and "cc" starts the next.
        if (!current.empty() && line_width(f, tried) > width) {
            out.push_back({current, line_width(f, current)});
            current = word;
        } else {
            current = tried;
        }
    }
    // The rest is pushed even when empty, so an empty paragraph still takes up a line.
    out.push_back({current, line_width(f, current)});
}

// The one place where text becomes lines, for text(), text_width() and text_height() alike.
// Without a font there are no lines, so both measures are 0. Widths are in the font's own pixels,
// before any scale.
std::vector<Draw::Line> Draw::lines(std::string_view text, double width) const
{
    std::vector<Line> out;
    const SpriteFont* f = world_.fonts[font];
    if (!f)
        return out;
    for (const std::u32string& paragraph : split(utf8_decode(text), U'#')) {
        if (width > 0)
            wrap(*f, paragraph, width, out);
        else
            out.push_back({paragraph, line_width(*f, paragraph)});
    }
    return out;
}

double Draw::line_sep(double sep) const
{
    // Zero and negative distances, the default -1 among them, mean the height of the font.
    if (sep > 0)
        return sep;
    const SpriteFont* f = world_.fonts[font];
    return f ? f->height : 0;
}

// The widest line counts. live() is not asked, so layout code gets its sizes in headless steps
// too.
double Draw::text_width(std::string_view text, double width) const
{
    double w = 0;
    for (const Line& l : lines(text, width))
        w = std::max(w, l.width);
    return w;
}

double Draw::text_height(std::string_view text, double sep, double width) const
{
    // The last line counts as a full step as well, which text() relies on in the same way when it
    // aligns a block.
    return static_cast<double>(lines(text, width).size()) * line_sep(sep);
}

void Draw::text(double x, double y, std::string_view text, double xscale, double yscale,
                double angle, double sep, double width)
{
    const SpriteFont* f = world_.fonts[font];
    if (!live() || !f)
        return;
    const auto all = lines(text, width);
    const double step = line_sep(sep);
    const double total = step * static_cast<double>(all.size());
    // The vertical alignment moves the whole block: three lines at a step of 20 make 60, so
    // align_middle starts at -30 and align_bottom at -60. The horizontal one is worked out again
    // for each line from its own width.
    double top = valign == align_middle ? -total / 2 : (valign == align_bottom ? -total : 0);
    for (const Line& l : all) {
        double left =
            halign == align_center ? -l.width / 2 : (halign == align_right ? -l.width : 0);
        for (char32_t c : l.chars) {
            const int frame = f->frame_of(c);
            // A character the font lacks takes no room, just as in line_width(), so aligned lines
            // stay in place.
            if (frame < 0)
                continue;
            if (c != U' ') {
                // Offsets are laid out unscaled, then scaled and turned about (x, y). Each glyph
                // gets the same angle, so the text turns as one piece.
                double u = left * xscale, v = top * yscale;
                turn(angle, u, v);
                world_.renderer->sprite({f->picture, static_cast<double>(frame), x + u, y + v,
                                         xscale, yscale, angle, color, alpha, false});
            }
            // Spaces reach this line too: they draw nothing but still move the next glyph on.
            left += f->widths[static_cast<size_t>(frame)] + f->spacing;
        }
        top += step;
    }
}

void Draw::layer(const Layer& layer)
{
    if (!live())
        return;
    switch (layer.type) {
    case LayerType::tiles:
        tiles(layer);
        return;
    case LayerType::background:
        background(layer.background);
        return;
    case LayerType::elements:
    case LayerType::instances:
        // These go through sprite(), so the check for unknown sprites and the flat colour apply to
        // them.
        for (const SpriteElement& e : layer.elements)
            sprite(e.sprite, e.frame, e.x, e.y, e.xscale, e.yscale, e.angle, e.tint, e.alpha);
        return;
    }
}

namespace {

// The room area the view shows, turned views included.
Box view_area(const View& v)
{
    const double cx = v.x + v.width / 2, cy = v.y + v.height / 2;
    // Half the diagonal reaches every corner at any angle, so a turned view gets a square around
    // its centre: 400x300 gives r 250 and a square of 500. It may take in more than is seen, but
    // never less.
    const double r = v.angle == 0 ? 0 : std::hypot(v.width, v.height) / 2;
    if (r == 0)
        return {v.x, v.y, v.x + v.width, v.y + v.height};
    return {cx - r, cy - r, cx + r, cy + r};
}

} // namespace

void Draw::tiles(const Layer& layer)
{
    const TileGrid& g = layer.tiles;
    const SpriteId set = world_.sprites.find(g.tileset);
    if (!world_.sprites.valid(set) || g.tile_width <= 0 || g.tile_height <= 0)
        return;
    const SpriteInfo& s = world_.sprites[set];
    const Box area = view_area(world_.view);
    // Only cells that touch the area are visited, held to the grid's bounds. When the view lies
    // wholly outside the map, the first index passes the last and the loops draw nothing.
    const int c0 = std::max(0, static_cast<int>(std::floor(area.left / g.tile_width)));
    const int r0 = std::max(0, static_cast<int>(std::floor(area.top / g.tile_height)));
    const int c1 = std::min(g.columns - 1, static_cast<int>(std::floor(area.right / g.tile_width)));
    const int r1 = std::min(g.rows - 1, static_cast<int>(std::floor(area.bottom / g.tile_height)));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const TileCell cell = g.at(c, r);
            // Index 0 or less is an empty cell; the others count from 1, so index 1 draws frame 0.
            if (cell.index <= 0)
                continue;
            // The flips of the map: the diagonal (an exchange of the axes) first, then the
            // horizontal and vertical mirrors; as a sprite, a quarter turn and two scales.
            const double fx = cell.flip_x ? -1 : 1, fy = cell.flip_y ? -1 : 1;
            const double angle = cell.diagonal ? 90 : 0;
            // With the diagonal alone the scales are -1 and 1: the local offset (1, 0) becomes
            // (-1, 0), and the quarter turn makes it (0, 1), so the axes have changed places. The
            // mirrors swap scales here because they act after that exchange.
            const double xs = cell.diagonal ? -fy : fx, ys = cell.diagonal ? fx : fy;
            // This is the way from the sprite's origin to its centre, mirrored and turned like the
            // picture. Taking it from the cell's centre keeps the tile centred wherever the origin
            // is. A 16x16 tile with origin (0, 0) in column 2, row 1 has centre (40, 24) and is
            // drawn at (32, 16).
            double u = (s.width / 2.0 - s.xorigin) * xs, v = (s.height / 2.0 - s.yorigin) * ys;
            turn(angle, u, v);
            const double cx = (c + 0.5) * g.tile_width, cy = (r + 0.5) * g.tile_height;
            world_.renderer->sprite({set, static_cast<double>(cell.index - 1), cx - u, cy - v, xs,
                                     ys, angle, c_white, 1, false});
        }
}

void Draw::background(const Background& b)
{
    const View& view = world_.view;
    const Box area = view_area(view);
    // Without a usable sprite the background is a plain fill of the view, or nothing if it has no
    // colour.
    if (!world_.sprites.valid(b.sprite)) {
        if (!b.has_color)
            return;
        const Color c = color_multiply(b.color, b.tint);
        rect_colors(area.left, area.top, area.right, area.bottom, c, c, c, c, b.alpha);
        return;
    }
    const SpriteInfo& s = world_.sprites[b.sprite];
    // The size is taken without its sign, because the loops below step by it and a mirrored
    // picture must still move them forward.
    const double w = s.width * std::abs(b.xscale), h = s.height * std::abs(b.yscale);
    if (w <= 0 || h <= 0)
        return;
    auto first = [](double at, double from, double size) {
        // Gives the last repeat that starts at or before the edge of the view. With at 10, from
        // 100 and size 32 it is 10 + 2 * 32 = 74, and the next repeat starts at 106.
        return at + std::floor((from - at) / size) * size;
    };
    const double x0 = b.htiled ? first(b.x, area.left, w) : b.x;
    const double y0 = b.vtiled ? first(b.y, area.top, h) : b.y;
    // A direction that is not tiled ends where it starts, so its loop runs exactly once.
    const double x1 = b.htiled ? area.right : x0;
    const double y1 = b.vtiled ? area.bottom : y0;
    for (double y = y0; y <= y1; y += h)
        for (double x = x0; x <= x1; x += w)
            world_.renderer->sprite({b.sprite, b.frame, x + s.xorigin * b.xscale,
                                     y + s.yorigin * b.yscale, b.xscale, b.yscale, 0, b.tint,
                                     b.alpha, false});
}

} // namespace qx3
