/*
 * Turns shapes into the pixels of one frame of a picture strip. Circles, ellipses, boxes and thick
 * lines are reduced to lists of corner points and filled by polygon, which measures how much of
 * each pixel is covered and passes that to blend, where the pixels are written. The outlined
 * shapes paint a grown ink shape first and the fill over it, so the order of calls decides what
 * stays visible. Coordinates are local to the frame with y growing downwards, and whatever falls
 * outside is dropped.
 */
#include "assets/canvas.h"

#include "engine/color.h"
#include "engine/maths.h"

#include <algorithm>
#include <cmath>

namespace qx3 {

// The picture is held by reference and must outlive the canvas. The frame has to lie within the
// picture's width, as this is not checked: frame 2 at width 96 maps local x 5 to picture column
// 197.
Canvas::Canvas(Picture& picture, int frame, int frame_width)
    : picture_(picture), left_(frame * frame_width), width_(frame_width)
{
}

void Canvas::blend(int x, int y, Color color, double alpha)
{
    // Testing x against the frame's width, not the picture's, stops an overrunning shape from
    // spilling into the next frame.
    if (x < 0 || x >= width_ || y < 0 || y >= picture_.height || alpha <= 0)
        return;
    std::uint32_t& px = picture_.pixels[static_cast<size_t>(y) * picture_.width + left_ + x];
    const double da = (px >> 24) / 255.0;
    // The stored colour is not premultiplied, so mix divides by the resulting opacity. Half-opaque
    // paint on a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75, where the new colour weighs 2/3
    // and the old one 1/3.
    const double oa = alpha + da * (1 - alpha);
    if (oa <= 0)
        return;
    auto mix = [&](int shift) {
        const double s = (color >> shift) & 0xFF, d = (px >> shift) & 0xFF;
        return static_cast<std::uint32_t>(std::lround((s * alpha + d * da * (1 - alpha)) / oa));
    };
    px = mix(0) | (mix(8) << 8) | (mix(16) << 16) |
         (static_cast<std::uint32_t>(std::lround(oa * 255)) << 24);
}

// Scan conversion with 4 x 4 samples a pixel: each sample row finds where the edges cross
// it and adds the covered part of every pixel between crossings (even-odd rule).
void Canvas::polygon(const std::vector<Point>& pts, Color color, double alpha)
{
    if (pts.size() < 3)
        return;
    constexpr int sub = 4;
    double top = pts[0].y, bottom = pts[0].y, lo = pts[0].x, hi = pts[0].x;
    for (const Point& p : pts) {
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(picture_.height - 1, static_cast<int>(std::ceil(bottom)));
    const int x0 = std::max(0, static_cast<int>(std::floor(lo)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(hi)));
    // A shape wholly beside the frame leaves this range reversed, and a negative width would
    // become a huge size for cover. One above or below needs no test, as the row loop then does
    // not run.
    if (x1 < x0)
        return;
    std::vector<double> cover(static_cast<size_t>(x1 - x0 + 1));
    std::vector<double> cross;
    for (int y = y0; y <= y1; ++y) {
        std::fill(cover.begin(), cover.end(), 0.0);
        for (int j = 0; j < sub; ++j) {
            // The four sample rows lie at 0.125, 0.375, 0.625 and 0.875 of the pixel. Only the
            // vertical direction is sampled; along a row the covered width is computed exactly.
            const double sy = y + (j + 0.5) / sub;
            cross.clear();
            for (size_t i = 0; i < pts.size(); ++i) {
                const Point& a = pts[i];
                const Point& b = pts[(i + 1) % pts.size()];
                // Counting an end on the sample row as above it makes two edges that share a
                // vertex agree, so crossings come in pairs. It also skips level edges, which would
                // divide by zero below.
                if ((a.y <= sy) == (b.y <= sy))
                    continue;
                cross.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(cross.begin(), cross.end());
            for (size_t k = 0; k + 1 < cross.size(); k += 2) {
                const double ca = std::max<double>(cross[k], x0),
                             cb = std::min<double>(cross[k + 1], x1 + 1);
                // A span from 2.25 to 4.5 adds 0.75 / 4 to pixel 2, 1 / 4 to pixel 3 and 0.5 / 4
                // to pixel 4. Spans clipped away entirely give no positive part.
                for (int x = static_cast<int>(std::floor(ca)); x < cb; ++x) {
                    const double part = std::min<double>(x + 1, cb) - std::max<double>(x, ca);
                    if (part > 0)
                        cover[static_cast<size_t>(x - x0)] += part / sub;
                }
            }
        }
        for (int x = x0; x <= x1; ++x)
            blend(x, y, color, alpha * std::min(1.0, cover[static_cast<size_t>(x - x0)]));
    }
}

std::vector<Point> Canvas::ellipse_points(double cx, double cy, double rx, double ry) const
{
    // About two points per pixel of the larger radius: radius 16 gives 32, radius 5 is raised to
    // 24, and large shapes stop at 128.
    const int n = std::clamp(static_cast<int>(std::max(rx, ry) * 2), 24, 128);
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 360.0 * i / n;
        pts.push_back({cx + rx * dcos(a), cy - ry * dsin(a)});
    }
    return pts;
}

std::vector<Point> Canvas::round_rect_points(double x, double y, double w, double h, double r) const
{
    // The radius cannot pass half the shorter side, or opposite arcs would overlap. Width and
    // height must not be negative, because clamp needs its upper limit at or above the lower.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    std::vector<Point> pts;
    const Point corners[] = {
        {x + w - r, y + r}, {x + r, y + r}, {x + r, y + h - r}, {x + w - r, y + h - r}};
    // Corners run top right, top left, bottom left, bottom right to match arcs starting at 0, 90,
    // 180 and 270 degrees. The straight sides arise from joining one arc's last point to the next
    // arc's first.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) {
            const double a = 90.0 * c + 15.0 * i;
            pts.push_back({corners[c].x + r * dcos(a), corners[c].y - r * dsin(a)});
        }
    return pts;
}

void Canvas::circle(double cx, double cy, double r, Color color, double alpha)
{
    polygon(ellipse_points(cx, cy, r, r), color, alpha);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, Color color, double alpha)
{
    polygon(ellipse_points(cx, cy, rx, ry), color, alpha);
}

void Canvas::rect(double x, double y, double w, double h, Color color, double alpha)
{
    polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, color, alpha);
}

void Canvas::round_rect(double x, double y, double w, double h, double r, Color color, double alpha)
{
    polygon(round_rect_points(x, y, w, h, r), color, alpha);
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, Color color,
                  double alpha)
{
    const double len = point_distance(x1, y1, x2, y2);
    if (len == 0)
        return circle(x1, y1, width / 2, color, alpha);
    // (nx, ny) is half the width across the line and (dx, dy) half the width along it. From (0, 0)
    // to (10, 0) at width 4 they are (0, 2) and (2, 0), giving a box from (-2, -2) to (12, 2).
    const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    const double dx = (x2 - x1) / len * width / 2, dy = (y2 - y1) / len * width / 2;
    // Square ends reach half the width past the points, so joined lines leave no notch.
    polygon({{x1 + nx - dx, y1 + ny - dy},
             {x2 + nx + dx, y2 + ny + dy},
             {x2 - nx + dx, y2 - ny + dy},
             {x1 - nx - dx, y1 - ny - dy}},
            color, alpha);
}

void Canvas::outlined_circle(double cx, double cy, double r, Color fill, double edge)
{
    circle(cx, cy, r + edge, ink);
    circle(cx, cy, r, fill);
}

void Canvas::outlined_ellipse(double cx, double cy, double rx, double ry, Color fill, double edge)
{
    ellipse(cx, cy, rx + edge, ry + edge, ink);
    ellipse(cx, cy, rx, ry, fill);
}

void Canvas::outlined_round_rect(double x, double y, double w, double h, double r, Color fill,
                                 double edge)
{
    // Growing the radius along with the box keeps both arcs on the same centre, so the outline is
    // equally thick round the corners.
    round_rect(x - edge, y - edge, w + 2 * edge, h + 2 * edge, r + edge, ink);
    round_rect(x, y, w, h, r, fill);
}

void Canvas::outlined_polygon(const std::vector<Point>& pts, Color fill, double edge)
{
    // Lines twice the edge wide along every side; the fill then covers their inner half.
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % pts.size()];
        line(a.x, a.y, b.x, b.y, edge * 2, ink);
    }
    polygon(pts, fill);
}

void Canvas::outlined_line(double x1, double y1, double x2, double y2, double width, Color fill,
                           double edge)
{
    line(x1, y1, x2, y2, width + 2 * edge, ink);
    line(x1, y1, x2, y2, width, fill);
}

Color shade(Color c, double t)
{
    // A t of -0.3 goes three tenths of the way to black, 0.3 the same share towards white.
    return t >= 0 ? merge_color(c, 0xFFFFFF, t) : merge_color(c, 0, -t);
}

} // namespace qx3
