#include "combat/obj_turel.h"

#include "combat/shoot.h"
#include "combat/weapon.h"
#include "world/entity_setup.h"

namespace qx3 {

void obj_turel::place(const ValueReader& values)
{
    values.read("index", index);
}

void obj_turel::on_create()
{
    _status = status_sleep;
    sc_param_damage(*this, kind_turel);
    sc_weapon_param(*this, "laser_1_launcher");
    weapon_skin = "s_obj_turel";
    sprite = game().sprites.find(weapon_skin);
    frame_speed = 0;
}

// Its choice of target runs only while it is on, so the first comes within its choice's
// period of the switch.
void obj_turel::on_step()
{
    if (_status == status_active)
        sc_shoot(*this);
    else
        sc_shoot_beam_off(*this);
}

void obj_turel::on_draw()
{
    sc_draw_weapon(*this);
}

void obj_turel::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["index"] = static_cast<double>(index);
}

} // namespace qx3
