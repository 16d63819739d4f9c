#pragma once
// Chain walls. Taking a chain key sets off the locks of its `index`; a tile set off turns
// invisible, and 15 steps later sets off its touching neighbours, so the whole connected
// chain dissolves tile by tile. A tile stays solid for 20 steps after it is set off. A
// builder fills its area with a grid of tiles.

#include "world/later.h"
#include "world/obj_wall.h"

namespace qx3 {

// The tile's frame timer that sets it off.
inline constexpr int timer_chain_set_off = 0;

class obj_wall_chain : public obj_wall_static {
public:
    QX3_KIND(obj_wall_chain, obj_wall_static)
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;

    double health_add = 5;
    bool active = false;
    int chain_timer = 15;
    SoundName sound;
    Later spread;
};

// A tile that a chain key of its `index` opens.
class obj_wall_chain_lock : public obj_wall_chain {
public:
    QX3_KIND(obj_wall_chain_lock, obj_wall_chain)
    void place(const ValueReader& values) override { values.read("index", index); }
    void on_create() override;

    int index = 1;
};

// Fills its area with `size`-px chain tiles, then goes.
class obj_wall_chain_zone : public Instance {
public:
    QX3_KIND(obj_wall_chain_zone, Instance)
    void place(const ValueReader& values) override { values.read("size", size); }
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
    void on_create() override;

    double size = 48;
};

} // namespace qx3
