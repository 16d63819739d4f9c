#pragma once
// Walls: the solid geometry of a level. A wall is placed by its top-left corner and is as
// large as its sprite times its placed scale (a box, placed by its centre, is the one
// exception). The static family is what bodies stand on, cling to and slide along.

#include "world/entity.h"

#include <array>
#include <optional>
#include <vector>

namespace qx3 {

// One 48-px segment of a face of a moving wall or box: its blood colour, if any, and the
// frame of its mark.
struct MarkSegment {
    std::optional<Color> color;
    int frame = 0;
};
// A face's segments, counted from the top (right and left faces) or from the left (bottom
// and top faces), for each face index: right, left, bottom, top.
using MarkList = std::array<std::vector<MarkSegment>, 4>;

class obj_wall : public Entity {
public:
    QX3_KIND(obj_wall, Entity)

    void on_create() override;
    void on_draw() override;
    void on_destroy() override;
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
    // Sizes the wall to w x h, its box and its look scaled with it.
    void set_size(double w, double h);

    double h_slick = 0;   // floor slickness: 0 grips, 0.75 slick
    bool v_slick = false; // its sides cannot be clung to
    bool mark = false;    // it takes blood marks
    Id zone = none;       // its wake zone, when it keeps one
    MarkList mark_list;   // the marks a moving wall or box carries
};

class obj_wall_static : public obj_wall {
public:
    QX3_KIND(obj_wall_static, obj_wall)
    void on_create() override;
};

class obj_wall_static_slick : public obj_wall_static {
public:
    QX3_KIND(obj_wall_static_slick, obj_wall_static)
    void on_create() override;
};

// Every wall of `kind` touching this one at 2 px to its right, left, below or above; one
// touching it on two sides comes twice.
std::vector<obj_wall*> walls_touching(obj_wall& self, Kind kind);

// The solid edges of a wall, whichever way it is placed.
double wall_left(const obj_wall& w);
double wall_right(const obj_wall& w);
double wall_top(const obj_wall& w);
double wall_bottom(const obj_wall& w);

// How many `size`-px walls a builder lays along one side of its 48-px square, stretched by
// `scale` along that side.
int builder_cells(double scale, double size);

} // namespace qx3
