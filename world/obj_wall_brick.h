#pragma once
// Crumbling bricks. The hero's touch starts one; it cracks, and 15 steps later sets its
// touching neighbours of the same group going. Once every brick of the group has gone,
// the whole group vanishes at once, to come back when the hero respawns. A builder lays a
// row or a column of bricks of one group.

#include "world/later.h"
#include "world/obj_wall.h"

namespace qx3 {

// The brick's frame timer that brings it back.
inline constexpr int timer_brick_restore = 2;

class obj_wall_brick : public obj_wall_static {
public:
    QX3_KIND(obj_wall_brick, obj_wall_static)
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    bool active = false; // crumbling
    bool hide = false;
    SoundName sound;
    int timer_def = 15;
    int brick_timer = 15; // steps left of its crumbling (`timer`)
    Id index = none;      // its group
    int count = 1;        // bricks in its group
    Later spread, check, vanish;
    Id no_respawn = none; // the zone over it where no respawn point is taken

    // A square of `size` px at its place, which becomes its starting place.
    void resize(double size);

private:
    void run_spread();
    void run_group_check();
    void run_hide();
};

// Lays `size`-px bricks along its longer side (to the right when it is square), one group.
class obj_wall_brick_zone : public Instance {
public:
    QX3_KIND(obj_wall_brick_zone, Instance)
    void place(const ValueReader& values) override { values.read("size", size); }
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
    void on_create() override;

    double size = 48;
};

} // namespace qx3
