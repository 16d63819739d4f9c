#pragma once
// A moving wall: it travels at its placed speed and direction between the reverse markers
// of its `reverse_index`, waiting `reverse_time` steps at each bound before it turns back.
// Bodies ride it, are pushed by it and are carried off it; it moves after they have moved.

#include "world/mover.h"
#include "world/obj_wall.h"

namespace qx3 {

class obj_wall_dinamic : public obj_wall, public Mover {
public:
    QX3_KIND(obj_wall_dinamic, obj_wall)
    void place(const ValueReader& values) override { read_mover(values); }
    void on_create() override;
    void on_room_start() override;
    void on_begin_step() override;
    void on_end_step() override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    bool _active = true; // moving; false while a door trigger holds it

protected:
    // The piece drawn at its centre.
    virtual const char* centre_piece() const { return "s_obj_wall_dinamic_element_1"; }
};

// The same moving wall with another look.
class obj_wall_dinamic_2 : public obj_wall_dinamic {
public:
    QX3_KIND(obj_wall_dinamic_2, obj_wall_dinamic)
    void on_create() override;

protected:
    const char* centre_piece() const override { return "s_wall_dinamic_2_element_1"; }
};

} // namespace qx3
