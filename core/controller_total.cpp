#include "core/controller_total.h"

#include "core/ads_init.h"
#include "core/depth_config.h"
#include "core/game.h"
#include "core/game_config.h"
#include "core/particle_table.h"
#include "core/screen_codes.h"

namespace qx3 {

void controller_total::on_create()
{
    persistent = true;
    Game& g = game();
    sc_game_config(g);
    // The consent question is asked at every start until consent has been given.
    if (g.ds_setting.ads.gdpr_consent) {
        ui_type = screen_logo;
        timer[timer_ads] = 30;
    } else {
        ui_type = screen_gdpr_dialog;
    }
    if (g.room() != room_menu)
        g.room_goto(room_menu);
}

void controller_total::on_timer(int n)
{
    Game& g = game();
    if (n == timer_ads) {
        sc_ads_init(g);
        return;
    }
    if (n != timer_press_lock)
        return;
    // The touch that switched the screen cannot press anything on the new one.
    if (g.input.touch(0).held)
        timer[timer_press_lock] = 1;
    else
        g.button_pressed = false;
}

void controller_total::on_room_start()
{
    for (Instance* inst : world().everyone())
        inst->depth = sc_depth_config(inst->kind()) + inst->depth_own;
}

// The speeds a running pause keeps belong to this room's instances; a restart rebuilds the
// placed ones under the same ids, and they must not take up the old speeds.
void controller_total::on_room_end()
{
    Game& g = game();
    sc_particle_system_math(g, cmd_clear);
    g.pause_frozen.clear();
}

void controller_total::describe(ValueMap& fields) const
{
    fields["ui_type"] = static_cast<double>(ui_type);
}

void controller_total::on_game_end()
{
    sc_particle_system_math(game(), infinite);
}

} // namespace qx3
