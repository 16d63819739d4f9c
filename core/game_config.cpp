/*
 * Boots a run in a fixed sequence: records, screen, random numbers, device and services, globals,
 * tables, data file, controllers. Each step may lean on the earlier ones, so the controllers come
 * last, when the tables are filled and the saved progress is read. The screen fit can also be
 * called on its own.
 */
#include "core/game_config.h"

#include "assets/fonts.h"
#include "core/actor_table.h"
#include "core/art_table.h"
#include "core/balance_config.h"
#include "core/bot_table.h"
#include "core/challenge_table.h"
#include "core/cost_table.h"
#include "core/create.h"
#include "core/game.h"
#include "core/kind_names.h"
#include "core/locale_table.h"
#include "core/money.h"
#include "core/particle_table.h"
#include "core/respawn_table.h"
#include "core/saved_value.h"
#include "core/secret_table.h"
#include "core/setting_config.h"
#include "core/stage_progress.h"
#include "core/stage_table.h"
#include "core/stats.h"
#include "core/team_table.h"
#include "core/weapon_table.h"
#include "engine/display.h"

namespace qx3 {
namespace {

void set_globals(Game& g)
{
    g.button_pressed = false;
    g.button_timer = 15;
    g.game_mode = none;
    g.attempt = 0;
    g.pause = false;
}

// The order carries what the tables take from each other: prices come first, and the
// balance comes before the bots and teammates that copy from it.
void build_tables(Game& g)
{
    sc_cost_config(g);
    sc_actor_config(g);
    sc_art_config(g);
    sc_weapon_config(g);
    sc_balance_config(g);
    sc_bot_config(g);
    sc_challenge_config(g);
    sc_stage_config(g);
    sc_color_config(g);
    sc_setting_config(g);
    sc_respawn_config(g);
    sc_font_config(g);
    sc_particle_config(g);
    sc_team_config(g);
    sc_money_config(g);
    sc_stats_config(g);
    sc_secret_config(g);
    sc_locale_config(g);
}

// Needs the tables built first, because the stage and challenge counts go into the reads of the
// saved position.
void touch_data_file(Game& g)
{
    IniFile f = g.ini(g.ds_ini.game);
    f.write_real("setting", "version", g.ds_game.version);
    // Written at each boot whatever the file held, so the first stage is open even with a new or
    // emptied file.
    f.write_bool(sc_stage_section(1), "locked", false);
    g.ds_stage.current = read_whole(f, "progress", "stage_current", 1, 1, g.ds_stage.stage);
    g.ds_challenge.current =
        read_whole(f, "progress", "challenge_current", 1, 1, g.ds_challenge.count);
}

// The controllers of music, the speedrun ghost and the remote settings, for the kinds the
// game has.
void create_run_controllers(Game& g)
{
    // A kind the game does not have comes back empty, and instance_create then makes nothing, so
    // no check is needed here.
    for (Kind k : {named_controller_music(), named_controller_replay(), named_controller_server()})
        instance_create(g, 0, 0, k);
}

} // namespace

void sc_screen_fit(Game& g)
{
    g.screen_W = g.display.width;
    g.screen_H = g.display.height;
    const ScreenSize s =
        fit_screen({g.view.port_width, g.view.port_height}, {g.screen_W, g.screen_H});
    // The GUI size and the logical size are set together so that they stay equal; screen_W and
    // screen_H keep the display's own size.
    g.display.gui_width = g.sW = s.width;
    g.display.gui_height = g.sH = s.height;
}

void sc_game_config(Game& g)
{
    g.ds_game = {};
    // The file names must be in place before anything opens an INI file through them.
    g.ds_ini = {};
    sc_screen_fit(g);
    g._fps = 60;
    if (g.seed)
        g.random.reseed(*g.seed);
    else
        g.random.reseed_fresh();
    // Must follow the seeding above: the sound generator takes the game's seed, so a run with a
    // fixed seed also repeats its random sound choices.
    g.audio.random.reseed(g.random.seed());
    g.audio.stop_all();
    g.device->keep_awake();
    if (!g.game_services->signed_in())
        g.game_services->sign_in();
    set_globals(g);
    build_tables(g);
    touch_data_file(g);
    create_run_controllers(g);
}

} // namespace qx3
