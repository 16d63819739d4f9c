#pragma once
// The drawing calls of the game's draw handlers: sprites, silhouettes, shapes, bars and
// sprite-font text, in the coordinates of the pass being drawn. With no renderer (or one
// switched off for this step) every call returns at once, so headless steps cost nothing
// to draw; the handlers run all the same.

#include "engine/color.h"
#include "engine/renderer.h"
#include "engine/room.h"
#include "engine/sprite_font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qx3 {

class World;

inline constexpr int align_left = 0, align_center = 1, align_right = 2;
inline constexpr int align_top = 0, align_middle = 1, align_bottom = 2;

class Draw {
public:
    explicit Draw(World& world) : world_(world) {}

    // True when this step's drawing reaches a picture.
    bool live() const;

    // The drawing state the shape and text calls use; text routines set it and put the
    // colour and alpha back.
    Color color = c_white;
    double alpha = 1;
    FontId font = 0;
    int halign = align_left, valign = align_top;
    // While set, sprites draw as their shape in this one colour (a hit body's flash); the
    // world clears it after every instance's draw, so it never spills onto the next one.
    std::optional<Color> flat;

    void sprite(SpriteId sprite, double frame, double x, double y, double xscale = 1,
                double yscale = 1, double angle = 0, Color tint = c_white, double alpha = 1);
    // Many sprites at once, drawn in their order; those of unknown sprites are left out.
    void sprites(std::vector<SpriteDraw>& draws);
    // A part of a frame (left, top, width and height in its own pixels) with its top-left
    // corner at (x, y).
    void sprite_part(SpriteId sprite, double frame, double left, double top, double width,
                     double height, double x, double y, double xscale = 1, double yscale = 1,
                     Color tint = c_white, double alpha = 1);
    // A box filled with the frame repeated from its top-left corner, cut at the far edges,
    // so a long wall shows its picture again and again rather than stretched.
    void sprite_tiled(SpriteId sprite, double frame, const Box& box, Color tint = c_white,
                      double alpha = 1);
    // The sprite's shape in one flat colour.
    void silhouette(SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                    double angle, Color color, double alpha = 1);

    void rect(double x1, double y1, double x2, double y2, bool outline = false);
    // A rectangle whose corners (top-left, top-right, bottom-right, bottom-left) blend.
    void rect_colors(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                     Color c4, double alpha);
    void circle(double x, double y, double r, bool outline = false);
    void ellipse(double x1, double y1, double x2, double y2, bool outline = false);
    void line(double x1, double y1, double x2, double y2, double width = 1);
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3);
    // A strip: every vertex after the second makes a triangle with the two before it.
    void triangle_strip(const std::vector<Vertex>& strip);
    // A bar filled to `amount` percent, left to right, its colour blended from `low` (empty)
    // to `high` (full), over a background with a border when asked.
    void bar(double x1, double y1, double x2, double y2, double amount, Color back, Color low,
             Color high, bool show_back = true, bool show_border = true);

    // Text in the current font, colour, alpha and alignment. "#" breaks the line; a width
    // above 0 wraps at spaces to that width; sep above 0 is the distance between lines.
    void text(double x, double y, std::string_view text, double xscale = 1, double yscale = 1,
              double angle = 0, double sep = -1, double width = -1);
    double text_width(std::string_view text, double width = -1) const;
    double text_height(std::string_view text, double sep = -1, double width = -1) const;

    // A room layer's tiles, background or sprite elements, over the view.
    void layer(const Layer& layer);

private:
    struct Line {
        std::u32string chars;
        double width = 0;
    };
    std::vector<Line> lines(std::string_view text, double width) const;
    void wrap(const SpriteFont& f, const std::u32string& paragraph, double width,
              std::vector<Line>& out) const;
    double line_width(const SpriteFont& f, const std::u32string& chars) const;
    double line_sep(double sep) const;
    void fan(double cx, double cy, double rx, double ry, bool outline);
    void tiles(const Layer& layer);
    void background(const Background& b);
    void emit(std::vector<Vertex>& v);

    World& world_;
};

} // namespace qx3
