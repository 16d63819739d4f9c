#pragma once
// Keys. A speedrun key counts toward the finish: each one in the room adds to the level's
// total at its start, and each one gone, taken or lost, adds to the count of those taken.
// A chain key sets off the chain locks of its `index` when it goes.

#include "world/entity.h"

namespace qx3 {

class obj_key : public Entity {
public:
    QX3_KIND(obj_key, Entity)
    void place(const ValueReader& values) override;
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_outside_room() override;
    void on_destroy() override;

    bool _static = true; // hangs where placed and runs no physics
    SoundName sound = "snd_key_1";
};

class obj_key_chain : public obj_key {
public:
    QX3_KIND(obj_key_chain, obj_key)
    obj_key_chain() { _static = false; }
    void place(const ValueReader& values) override;

    int index = 1; // the chain locks it opens
};

} // namespace qx3
