#include "level/level_crash.h"

#include "combat/skills.h"
#include "level/controller_game.h"
#include "level/hero_respawn.h"
#include "presentation/blood_marks.h"
#include "screens/death_screen.h"
#include "ui/control_skill.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

bool cheat_running(Game& g)
{
    for (control_skill* b : g.all<control_skill>())
        if (b->alive() && b->skill_type == art_cheat && b->skill_active)
            return true;
    return false;
}

void speedrun_crash(Game& g)
{
    if (g.ds_respawn.respawn) {
        sc_crash_screen(g);
        return;
    }
    sc_mark(g, cmd_save);
    g.room_restart();
}

// A free respawn is spent only when the hero did come back.
void stage_crash(Game& g)
{
    if (cheat_running(g)) {
        sc_respawn_actor(g);
    } else if (g.ds_respawn.free > 0) {
        sc_respawn_actor(g);
        if (sc_hero(g))
            sc_art_free_respawn(g);
    }
    if (!sc_hero(g))
        sc_crash_screen(g);
}

// A death before the first respawn point would leave the intro with no hero and no way
// on, so the hero's start counts as his point until he records one.
void intro_crash(controller_game& self)
{
    RespawnRecord& r = self.game().ds_respawn;
    if (!r.respawn && self.hero_x != none) {
        r.respawn = true;
        r.x = self.hero_x;
        r.y = self.hero_y;
    }
    sc_respawn_actor(self.game());
}

} // namespace

void sc_crash_screen(Game& g)
{
    sc_ui_clear(g, screen_crash);
    sc_ui_crash(g);
    sc_ui_show(g, screen_crash);
}

void sc_level_crash(controller_game& self)
{
    Game& g = self.game();
    switch (g.game_mode) {
    case mode_speedrun:
        speedrun_crash(g);
        break;
    case mode_stage:
        stage_crash(g);
        break;
    case mode_intro:
        intro_crash(self);
        break;
    default:
        break;
    }
}

} // namespace qx3
