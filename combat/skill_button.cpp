/*
 * Readies the playing screen's skill button and finds it for the skills. A filled `skill_name`
 * guards the stored skill, while the charge and running state are reset on every call.
 */
#include "combat/skill_button.h"

#include "core/game.h"
#include "core/kind_names.h"

#include <vector>

namespace qx3 {

void sc_control_skill_ready(SkillButton& self, int fps, const std::string& name, int type,
                            int timer, int reload)
{
    if (self.skill_name.empty()) {
        self.skill_name = name;
        self.skill_type = type;
        // `none` is kept unscaled as a marker, while 10 seconds at 60 fps become 600 steps.
        self.skill_timer = timer == none ? none : timer * fps;
        self.skill_reload = reload * fps;
    }
    self.skill_active = false;
    self._skill_reload = self.skill_reload;
    self._skill_timer = 0;
    self.save_hero = none;
}

SkillButton* sc_skill_button(Game& g)
{
    const Kind button = named_control_skill();
    for (Instance* i : button ? g.all(button) : std::vector<Instance*>{})
        if (i->alive())
            return dynamic_cast<SkillButton*>(i);
    return nullptr;
}

} // namespace qx3
