#include "combat/skills.h"

#include "core/hook_log.h"
#include "core/level_screens.h"

#include <string>

namespace qx3 {

void sc_art_select(Entity& self, const std::string& art)
{
    hook_note(self.game(), "sc_art_select " + art);
    if (art == "double_jump")
        self.skill_double_jump = true;
}

void sc_art_speed(Entity& self, int /*command*/)
{
    hook_note(self.game(), "sc_art_speed");
}

void sc_art_skill_math(int command, Entity& target)
{
    const char* phase = command == cmd_start ? "start" : command == cmd_stop ? "stop" : "update";
    hook_note(target.game(), std::string("sc_art_skill_math ") + phase);
}

void sc_art_slot(Game& g, int command)
{
    hook_note(g, "sc_art_slot " + std::to_string(command));
    if (command == cmd_set)
        sc_level_screen(g, &LevelScreens::start);
}

void sc_art_slot_list(Game& g)
{
    hook_note(g, "sc_art_slot_list");
}

void sc_art_free_respawn(Game& g)
{
    hook_note(g, "sc_art_free_respawn");
    if (g.ds_respawn.free > 0)
        g.ds_respawn.free -= 1;
}

} // namespace qx3
