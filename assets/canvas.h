#pragma once
// A small vector painter for the game's own pictures: filled polygons, circles, rounded
// boxes and thick lines, smoothed at their edges, painted over what is there. Every sprite
// is built from these in one style: a dark outline around flat, slightly shaded shapes.

#include "engine/picture.h"

#include <initializer_list>
#include <vector>

namespace qx3 {

struct Point {
    double x = 0, y = 0;
};

// One frame of a strip: coordinates are the frame's own pixels.
class Canvas {
public:
    Canvas(Picture& picture, int frame, int frame_width);

    void polygon(const std::vector<Point>& points, Color color, double alpha = 1);
    void circle(double cx, double cy, double r, Color color, double alpha = 1);
    void ellipse(double cx, double cy, double rx, double ry, Color color, double alpha = 1);
    void rect(double x, double y, double w, double h, Color color, double alpha = 1);
    void round_rect(double x, double y, double w, double h, double r, Color color,
                    double alpha = 1);
    void line(double x1, double y1, double x2, double y2, double width, Color color,
              double alpha = 1);

    // The same shapes with the house outline: the outline colour grown by `edge`, then the
    // fill.
    void outlined_circle(double cx, double cy, double r, Color fill, double edge = 2.5);
    void outlined_ellipse(double cx, double cy, double rx, double ry, Color fill,
                          double edge = 2.5);
    void outlined_round_rect(double x, double y, double w, double h, double r, Color fill,
                             double edge = 2.5);
    void outlined_polygon(const std::vector<Point>& points, Color fill, double edge = 2.5);
    void outlined_line(double x1, double y1, double x2, double y2, double width, Color fill,
                       double edge = 2.5);

private:
    void blend(int x, int y, Color color, double alpha);
    std::vector<Point> ellipse_points(double cx, double cy, double rx, double ry) const;
    std::vector<Point> round_rect_points(double x, double y, double w, double h, double r) const;

    Picture& picture_;
    int left_, width_;
};

inline constexpr Color ink = 0x2A1A1A; // the outline colour of every picture

// A colour made lighter (t > 0) or darker (t < 0) by the fraction t.
Color shade(Color c, double t);

} // namespace qx3
