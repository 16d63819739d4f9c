#include "combat/creature_behaviour.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_logic_enemy_ground(Entity& self)
{
    hook_note(self.game(), "sc_logic_enemy_ground");
}

void sc_logic_enemy_boss_4(Entity& self)
{
    hook_note(self.game(), "sc_logic_enemy_boss_4");
}

void sc_logic_enemy_fly(Entity& self)
{
    hook_note(self.game(), "sc_logic_enemy_fly");
}

void sc_control_enemy_ground(Entity& self)
{
    hook_note(self.game(), "sc_control_enemy_ground");
}

void sc_moving_enemy_ground(Entity& self)
{
    hook_note(self.game(), "sc_moving_enemy_ground");
}

void sc_collision_fly_group(Entity& self, Entity&)
{
    hook_note(self.game(), "sc_collision_fly_group");
}

void sc_collision_fly_wall(Entity& self, Instance&)
{
    hook_note(self.game(), "sc_collision_fly_wall");
}

} // namespace qx3
