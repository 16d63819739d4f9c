#include "ui/control_skill.h"

#include "combat/skills.h"
#include "core/game.h"
#include "ui/hud.h"
#include "world/actor.h"

#include <algorithm>

namespace qx3 {

namespace {

void skill_phase(control_skill& self, int command)
{
    if (auto* hero = self.world().first<actor>())
        sc_art_skill_math(self, command, *hero);
}

void skill_end(control_skill& self)
{
    self._skill_reload = 0;
    self._skill_timer = 0;
    self.skill_active = false;
    skill_phase(self, cmd_stop);
}

} // namespace

void control_skill::on_create()
{
    control::on_create();
    key = vk::control;
    visual_scale = 0.8;
}

// Charge and time run stand still while the world is paused; a running skill's update does
// not.
void control_skill::on_step()
{
    control::on_step();
    if (!active || skill_type == none)
        return;
    const bool paused = game().pause;
    if (!skill_active) {
        if (!paused)
            _skill_reload = std::min(_skill_reload + 1, skill_reload);
        if (!pressed_down || _skill_reload != skill_reload)
            return;
        _skill_reload = 0;
        _skill_timer = 0;
        skill_active = true;
        skill_phase(*this, cmd_start);
    }
    if (!paused && skill_timer != none)
        _skill_timer = std::min(_skill_timer + 1, skill_timer);
    skill_phase(*this, cmd_update);
    if (skill_timer == none || _skill_timer == skill_timer)
        skill_end(*this);
}

// The icon shrinks while the skill runs, and an instant one's while it recharges.
void control_skill::on_draw_gui()
{
    if (!active || skill_name.empty() || !game().ds_setting.ui)
        return;
    const bool recharging = skill_timer == none && _skill_reload < skill_reload;
    const double s = _visual_scale * (skill_active || recharging ? 0.7 : 1);
    sc_draw_art(*this, skill_name, x, y, s);
}

} // namespace qx3
