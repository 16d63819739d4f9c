/*
 * Begins play in a room: it resets the screens, lifts the pause and places the team, then either
 * hands the hero control at once or first shows the level by camera. That preview is a chain of
 * the controller's timers, each stop naming the timer that starts the next: bosses, finish, hero,
 * end.
 */
#include "level/stage_start.h"

#include "combat/respawn.h"
#include "combat/skills.h"
#include "core/kind_names.h"
#include "level/camera_preview.h"
#include "level/controller_game.h"
#include "level/obj_finish.h"
#include "presentation/camera.h"
#include "ui/playing_screen.h"
#include "ui/screen.h"
#include "world/actor.h"
#include "world/pause.h"

namespace qx3 {
namespace {

// Both bosses are previewed in turn; the flying one, asked for last, takes the view.
void start_preview(Game& g, controller_game& c, bool boss_ground, bool boss_fly)
{
    sc_ui_show(g, screen_none);
    if (boss_ground)
        sc_camera_preview(g, named_boss_ground(), preview_pan, preview_hold, timer_preview_finish);
    if (boss_fly)
        sc_camera_preview(g, named_boss_fly(), preview_pan, preview_hold, timer_preview_finish);
    // With no boss to show, the timer is armed by hand, as no camera stop will do it.
    if (!boss_ground && !boss_fly)
        c.timer[timer_preview_finish] = 1;
}

} // namespace

void sc_start(Game& g)
{
    sc_ui_clear(g, screen_all);
    sc_ui_control(g);
    sc_pause(g, false);
    sc_team_random(g);
    sc_respawn_team(g);

    controller_game* c = sc_controller_game(g);
    const bool boss_ground = sc_level_has(g, named_boss_ground());
    const bool boss_fly = sc_level_has(g, named_boss_fly());
    const bool finish = sc_level_has(g, kind_of<obj_finish>());
    // Only the first attempt gets the preview, and only where there is a boss or a finish to show;
    // later ones go straight to the controls.
    if (c && (boss_ground || boss_fly || finish) && g.attempt == 1) {
        start_preview(g, *c, boss_ground, boss_fly);
    } else {
        sc_ui_show(g, screen_control);
        if (c && (boss_ground || boss_fly))
            c->timer[timer_fight_pic] = fight_pic_delay;
    }
    if (Instance* hero = sc_hero(g))
        hero->timer[timer_hero_skills] = 1;
    sc_art_slot(g, cmd_save);
}

void sc_preview_chain(controller_game& self, int timer)
{
    Game& g = self.game();
    // A level without a finish skips that stop by arming the hero's timer itself, so the chain
    // still reaches its end.
    if (timer == timer_preview_finish) {
        if (sc_level_has(g, kind_of<obj_finish>()))
            sc_camera_preview(g, kind_of<obj_finish>(), preview_pan, preview_hold,
                              timer_preview_hero);
        else
            self.timer[timer_preview_hero] = 1;
    } else if (timer == timer_preview_hero) {
        // The hero's stop has no hold, unlike the ones before it.
        sc_camera_preview(g, kind_of<actor>(), preview_pan, 0, timer_preview_end);
    } else if (timer == timer_preview_end) {
        sc_camera_postview(g);
        sc_cinema_close(g);
        self.timer[timer_fight_pic] = fight_pic_delay;
    }
}

} // namespace qx3
