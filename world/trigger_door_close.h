#pragma once
// A door trigger: the moving walls of its group stand still from the room's start until
// the hero touches it, then they all set off and the trigger is spent.

#include "engine/instance.h"

namespace qx3 {

class trigger_door_close : public Instance {
public:
    QX3_KIND(trigger_door_close, Instance)
    void place(const ValueReader& values) override { values.read("_index", _index); }
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
    void on_create() override;
    void on_room_start() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override {}

    int _index = 1;
};

} // namespace qx3
