/*
 * Carries a level from creation to clean-up. Creation resets the shared game state and pauses the
 * world, room start sets up the mode, and each step moves the camera and checks the win. Delayed
 * work goes through the timer slots, which other files also set, and on_timer hands it out. Two
 * wins are kept apart: the controller's latches when the condition is first met and opens the
 * finishes, while the game's is set by sc_finish and ends the countdown.
 */
#include "level/controller_game.h"

#include "combat/respawn.h"
#include "combat/respawn_point.h"
#include "combat/skills.h"
#include "combat/weapon.h"
#include "core/particle_table.h"
#include "level/finish.h"
#include "level/finish_check.h"
#include "level/intro.h"
#include "level/level_crash.h"
#include "level/obj_finish.h"
#include "level/speedrun_clock.h"
#include "level/stage_start.h"
#include "presentation/blood_marks.h"
#include "presentation/camera.h"
#include "presentation/dressing.h"
#include "presentation/themes.h"
#include "screens/finish_screen.h"
#include "screens/in_level_screens.h"
#include "ui/control.h"
#include "ui/hud.h"
#include "ui/playing_screen.h"
#include "ui/screen.h"
#include "world/actor.h"
#include "world/obj_wall_box.h"
#include "world/obj_wall_dinamic.h"
#include "world/pause.h"

#include <algorithm>

namespace qx3 {
namespace {

// The level's running state, as every creation of a level room restarts it.
void reset_level(Game& g)
{
    g.kill = 0;
    g.kill_drop_item = "empty";
    RespawnRecord& r = g.ds_respawn;
    r.respawn = false;
    r.free = 0;
    r.attempt = 1;
    r.art.clear();
    // Taken once, at creation; walls placed by the room are already there, since build_room places
    // everything before it runs any on_create.
    g.collision_dinamic_wall =
        g.count(kind_of<obj_wall_dinamic>()) > 0 || g.count(kind_of<obj_wall_box>()) > 0;
}

bool map_held(const Game& g)
{
    const control_map* map = g.first<control_map>();
    return map && map->pressed;
}

void open_finishes(Game& g)
{
    // Each finish opens through its own timer event, not inside this loop.
    for (obj_finish* f : g.all<obj_finish>())
        f->timer[timer_finish_open] = 1;
}

// The hero a room places starts the other modes; the arena brings its hero in at a marker a
// step after the start, so a placed one would stand there as a second hero that the controls
// drive and the bots hunt.
void remove_placed_hero(Game& g)
{
    for (actor* placed : g.all<actor>())
        g.destroy(*placed);
}

} // namespace

controller_game* sc_controller_game(Game& g)
{
    return g.first<controller_game>();
}

Instance* sc_hero(Game& g)
{
    return g.first(kind_of<actor>());
}

void controller_game::on_create()
{
    Game& g = game();
    sc_particle_system_math(g, cmd_start);
    team_list.clear();
    g.weapon_list.clear();
    // Only stage mode starts with the unlocked weapons; the other modes start with an empty list.
    if (g.game_mode == mode_stage)
        g.weapon_list = g.ds_weapon.unlock_list;

    g.win = false;
    g.crash = false;
    // Holds the world still until on_room_start, which lifts the pause in all modes but stage.
    sc_pause(g, true);
    win = false;
    _win_timer = win_timer;

    reset_level(g);
    if (g.game_mode == mode_arena) {
        g.frag = {0, 0};
        timer[timer_arena_start] = 1;
    } else if (g.game_mode == mode_speedrun) {
        g.speedrun_steps = 0;
        g.key = {};
    }
    // Counts every creation of the controller, so a restarted room counts as another attempt.
    g.attempt += 1;

    sc_camera_setup(g);
    g.mark_blade = {g.layer_create(90, "mark_blade"), g.layer_create(89, "mark_blade_blood")};
    g.ds_money.gold.earn = 0;
    g.ds_money.crystal.earn = 0;
    // Must be read here: in the arena the placed hero is destroyed at room start. Without a hero
    // both stay none.
    if (Instance* hero = sc_hero(g)) {
        hero_x = hero->x;
        hero_y = hero->y;
    }
    if (g.game_mode == mode_intro)
        controller_intro_create(g);
}

void controller_game::on_room_start()
{
    Game& g = game();
    sc_world(g);
    sc_parallax_param(g);
    sc_parallax_set(g, g.weather);
    timer[timer_respawn_zone] = 2;
    sc_mark(g, cmd_set);
    sc_weapon_arena(g);
    if (g.game_mode == mode_arena)
        remove_placed_hero(g);
    // A stage leaves here still paused and without the playing screen, unlike the other modes.
    if (g.game_mode == mode_stage) {
        sc_pause(g, true);
        sc_art_slot(g, cmd_set);
        return;
    }
    sc_pause(g, false);
    sc_ui_control(g);
    sc_ui_show(g, screen_control);
}

void controller_game::on_step()
{
    Game& g = game();
    sc_camera_math(g, map_held(g));
    if (!win) {
        win = sc_finish_check(g);
        if (win)
            open_finishes(g);
    }
    // The condition is checked afresh because the latch cannot tell whether it still holds. From
    // 120, holding for 100 steps leaves 20; if it then breaks, the count waits at 20 and goes on
    // when it holds again.
    if (!g.win && sc_finish_check(g))
        _win_timer = std::max(0, _win_timer - 1);
    sc_speedrun_clock(g);
}

void controller_game::on_end_step()
{
    sc_parallax_math(game());
}

void controller_game::on_draw_end()
{
    Game& g = game();
    sc_draw_bar_controller(g, !sc_intro_ambient(g));
    Instance* hero = sc_hero(g);
    // A hidden hero gets no cursor, just as a dead one does.
    if (hero && hero->visible)
        sc_draw_cursor(hero->as<Entity>(), win);
}

void controller_game::on_timer(int n)
{
    Game& g = game();
    switch (n) {
    case timer_crash:
        sc_level_crash(*this);
        break;
    case timer_finish_screen:
        sc_ui_finish(g);
        sc_ui_show(g, screen_finish);
        break;
    case timer_respawn_zone:
        sc_respawn_zone(g);
        break;
    case timer_arena_start:
        // The challenge's bots come in first, then the hero; with no challenge entry the hero
        // comes in alone. The delay to the fight picture counts from here.
        if (const ChallengeEntry* c = sc_challenge_entry(g))
            for (const std::string& bot : c->bot)
                sc_arena_respawn(g, bot);
        sc_arena_respawn(g, g.ds_actor.current);
        timer[timer_fight_pic] = fight_pic_delay;
        break;
    case timer_fight_pic:
        st_ui_fight_pic_create(g, g.sW / 2.0, g.sH / 4.0);
        break;
    case timer_preview_finish:
    case timer_preview_end:
    case timer_preview_hero:
        sc_preview_chain(*this, n);
        break;
    default:
        break;
    }
}

// The weapon list lives in the game, not in this controller, so it would outlast the level if it
// were not cleared here.
void controller_game::on_clean_up()
{
    game().weapon_list.clear();
    team_list.clear();
}

} // namespace qx3
