// What a dump of the world shows of every body: where it touches walls, what its input
// flags ask, the speeds it runs by itself, its health and shield and the weapon it holds.

#include "world/entity.h"

namespace qx3 {

void Entity::describe(ValueMap& fields) const
{
    Instance::describe(fields);
    const auto flag = [&](const char* name, bool on) { fields[name] = on ? 1.0 : 0.0; };
    flag("_left", _left);
    flag("_right", _right);
    flag("_top", _top);
    flag("_bottom", _bottom);
    flag("_jump", _jump);
    flag("_wall", _wall);
    flag("_control_left", _control_left);
    flag("_control_right", _control_right);
    flag("_control_jump", _control_jump);
    fields["_hspeed"] = _hspeed;
    fields["_vspeed"] = _vspeed;
    fields["_health"] = _health;
    fields["_shield"] = _shield;
    fields["weapon"] = weapon;
}

} // namespace qx3
