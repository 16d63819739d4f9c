#include "screens/controller_menu.h"

#include "core/controller_total.h"
#include "core/game.h"
#include "core/rating.h"
#include "core/screen_codes.h"
#include "presentation/camera.h"
#include "presentation/sound.h"
#include "screens/consent_dialog.h"
#include "screens/menu.h"
#include "screens/menu_buttons.h"
#include "screens/rating_prompt.h"
#include "screens/stage_selection.h"
#include "ui/button.h"
#include "ui/controller_flash.h"
#include "ui/screen.h"
#include "ui/sticker.h"

namespace qx3 {

namespace {

// The device's back key, or Backspace on a keyboard.
bool back_pressed(const Game& g)
{
    return g.input.back_pressed() || g.input.key_pressed(vk::backspace);
}

// The screens of the room, a pending one first, then the standing five in their order.
void build_screens(Game& g, int pending)
{
    sc_ui_clear(g, screen_all);
    if (pending == screen_complete_stage)
        sc_ui_complete_stage(g);
    else if (pending == screen_gdpr_dialog)
        sc_ui_gdpr_dialog(g);
    sc_ui_logo(g);
    sc_ui_main(g);
    sc_ui_mode(g);
    sc_ui_mode_stage(g);
    sc_ui_mode_challenge(g);
}

void title_input(controller_menu& self)
{
    Game& g = self.game();
    if (back_pressed(g)) {
        g.quit_requested = true;
        return;
    }
    if (!g.input.key_pressed(vk::any) && !g.input.touch(0).pressed)
        return;
    sc_sound(g, {"snd_click_1"});
    sc_flash_on(self, timer_leave_title);
}

// The title comes back as new, so its logo zooms in again.
void main_menu_back(Game& g)
{
    sc_ui_clear(g, screen_logo);
    sc_ui_logo(g);
    sc_ui_show(g, screen_logo);
}

// A player who has never completed the intro goes from the title straight into its story.
void leave_title(Game& g)
{
    sc_ui_show(g, screen_main);
    if (g.ini(g.ds_ini.game).read_bool("progress", "intro", false))
        return;
    sc_ui_show(g, screen_none);
    for (b_intro_mode* b : g.all<b_intro_mode>())
        b->timer[timer_button_black] = 1;
}

void rating_prompt(Game& g)
{
    if (sc_game_rated(g))
        return;
    sc_ui_rate_open(g);
}

} // namespace

void controller_menu::on_create()
{
    Game& g = game();
    sc_camera_menu(g);
    auto* total = g.first<controller_total>();
    if (g.room() != room_menu || !total)
        return;
    build_screens(g, total->ui_type);
    sc_ui_show(g, total->ui_type);
}

// One back press does one thing: the branch is picked by the screen shown as the step began.
void controller_menu::on_step()
{
    Game& g = game();
    const auto* total = g.first<controller_total>();
    if (!total)
        return;
    if (total->ui_type == screen_logo)
        title_input(*this);
    else if (total->ui_type == screen_main && back_pressed(g))
        main_menu_back(g);
}

void controller_menu::on_timer(int n)
{
    if (n == timer_leave_title)
        leave_title(game());
    else if (n == timer_rate)
        rating_prompt(game());
}

} // namespace qx3
