#include "presentation/animation.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_anim_actor_frame_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_frame_set");
}

void sc_anim_ground_frame_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_ground_frame_set");
}

void sc_anim_fly_frame_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_fly_frame_set");
}

void sc_anim_actor_angle_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_angle_set");
}

void sc_anim_actor_finish_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_finish_set");
}

void sc_anim_worm_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_worm_set");
}

void sc_anim_jelly_set(Entity& self, double /*amp*/, double /*add*/)
{
    hook_note(self.game(), "sc_anim_jelly_set");
}

void sc_anim_actor_angle(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_angle");
}

void sc_anim_actor_finish(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_finish");
}

void sc_anim_actor_frame(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_frame");
}

void sc_anim_worm(Entity& self, double /*vspeed_now*/, double /*vspeed_before*/)
{
    hook_note(self.game(), "sc_anim_worm");
}

} // namespace qx3
