/*
 * Builds the menu room's screens and draws the title's animated parts. Each builder first sets the
 * tag of its screen and then creates the elements that carry it, so the tag must come before any
 * creation. Showing a finished screen is left to the caller. The logo's zoom advances in its draw
 * event and the blinking prompt by a timer that arms itself again.
 */
#include "screens/menu.h"

#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "screens/controller_story.h"
#include "screens/credits.h"
#include "screens/link_buttons.h"
#include "screens/menu_buttons.h"
#include "screens/mode_cards.h"
#include "screens/money_buttons.h"
#include "screens/settings_buttons.h"
#include "ui/b_back.h"
#include "ui/screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qx3 {

namespace {

constexpr int blink_steps = 60;
constexpr int timer_blink = 0;
constexpr Color title_fill = 4210891;

// The main menu's row along the top, from the right-hand corner.
void top_row(Game& g)
{
    double x = g.sW - 64;
    // Each button stands 112 left of the one before: on a screen 1280 wide they land at 1216,
    // 1104, 992 and 880.
    ui_instance_create<b_share>(g, x, 64);
    ui_instance_create<b_check_update>(g, x -= 112, 64);
    ui_instance_create<b_settings>(g, x -= 112, 64);
    ui_instance_create<b_stats>(g, x -= 112, 64);
}

void main_logos(Game& g)
{
    const SpriteId logo = g.sprites.find("s_ui_game_logo_2");
    // Two pictures lie on the same spot: frame 0, and one of the frames 1 to 3 drawn by lot each
    // time the menu is built.
    for (int frame : {0, static_cast<int>(g.random.irange(1, 3))}) {
        auto& pic = ui_instance_create<st_ui_background>(g, g.sW / 2.0, g.sH / 2.0 - 40);
        pic.index = logo;
        pic.frame = frame;
        pic.scale = 0.7;
        pic.alpha = 1;
    }
}

void version_text(Game& g)
{
    auto& v = ui_instance_create<st_ui_text_static>(g, 24, g.sH - 24.0);
    v.text = sc_version_text(g);
    v.scale = 0.4;
    v.fh = align_left;
}

} // namespace

std::string sc_version_text(const Game& g)
{
    char number[32];
    // to_chars writes the shortest digits that read back as the same number, whatever the system's
    // locale. It adds no terminating zero, so the returned end pointer marks the length.
    const auto end = std::to_chars(number, number + sizeof number, g.ds_game.version).ptr;
    return "v" + std::string(number, end) + (g.ds_game.test ? "-test" : "");
}

void sc_ui_logo(Game& g)
{
    g.ui_tag = screen_logo;
    ui_instance_create<st_ui_game_logo>(g, g.sW / 2.0, g.sH / 2.0);
    ui_instance_create<st_ui_tap_to_continue>(g, g.sW / 2.0, g.sH - 32.0);
    auto& fill = ui_instance_create<st_ui_color>(g, 0, 0);
    fill.color = title_fill;
    fill.alpha = 1;
}

void sc_ui_main(Game& g)
{
    g.ui_tag = screen_main;
    sc_ui_menu_gradient(g);
    // Hides the backgrounds that already carry this screen's tag. It has to run before main_logos,
    // whose logos are backgrounds with the same tag and would be hidden too. The tag test leaves
    // other screens' patterns alone.
    for (auto* pattern : g.all<st_ui_background>())
        if (pattern->ui_type == screen_main)
            pattern->alpha = 0;
    main_logos(g);
    top_row(g);
    ui_instance_create<b_credits>(g, 64, 64);
    ui_instance_create<b_mode>(g, g.sW / 2.0, g.sH - 96.0);
    ui_instance_create<b_intro_mode>(g, 150, g.sH / 2.0 - 20);
    ui_instance_create<b_shop_money_2>(g, 150, g.sH / 2.0 + 110);
    version_text(g);
}

void sc_ui_mode(Game& g)
{
    g.ui_tag = screen_mode;
    sc_ui_menu_gradient(g);
    ui_instance_create<st_ui_misc_menu>(g, 0, 0).text = "mode";
    ui_instance_create<b_back>(g, 64, 64).ui_return = screen_main;
    const double x = g.sW / 2.0, y = g.sH / 2.0 - 110;
    // The cards stand 110 above and 110 below the middle: on a screen 720 high, at 250 and 470.
    ui_instance_create<b_mode_stage>(g, x, y);
    ui_instance_create<b_mode_challenge>(g, x, y + 220);
}

void sc_ui_credits(Game& g)
{
    g.ui_tag = screen_credits;
    auto& veil = ui_instance_create<st_ui_color>(g, 0, 0);
    veil.color = 0;
    veil.alpha = 0.7;
    sc_ui_menu_gradient(g);
    ui_instance_create<st_ui_credits>(g, 0, 0);
    ui_instance_create<b_cc_by>(g, 120 + 72, g.sH - 64.0);
    // The rating prompt's close button serves here as well, since it too leads to the main menu.
    ui_instance_create<b_rate_close>(g, g.sW - 48.0, 48);
    ui_instance_create<b_more_games>(g, g.sW - 150.0, g.sH - 64.0);
}

void sc_ui_story(Game& g, std::string_view kind)
{
    g.ui_tag = screen_story;
    // Any other kind gets only the black cover and the skip button.
    if (kind == "intro")
        instance_create<controller_story>(g, 0, 0);
    auto& black = ui_instance_create<st_ui_color>(g, 0, 0);
    black.color = 0;
    black.alpha = 1;
    ui_instance_create<b_skip>(g, 112, 48);
}

void st_ui_game_logo::on_draw_gui()
{
    if (!active)
        return;
    // Shrinks by 12 percent a draw from 8 and stops at 0.8 on the 19th draw. Inactive draws return
    // above, so the zoom waits until the title is shown.
    scale = std::max(scale * scale_add, scale_f);
    // The share of the zoom already done, cubed, so the logo stays faint for long: halfway, at
    // scale 4.4, alpha is 0.125, and it is 1 at the final scale.
    alpha = std::pow((scale - scale_s) / (scale_f - scale_s), 3);
    Draw& d = world().draw;
    d.sprite(world().sprites.find("s_bg_blood"), 0, x, y, scale, scale, 0, tint_pattern, alpha / 2);
    d.sprite(world().sprites.find("s_ui_game_logo"), 0, x, y, scale, scale, 0, c_white, alpha);
}

void st_ui_game_logo::describe(ValueMap& fields) const
{
    fields["scale"] = scale;
}

void st_ui_tap_to_continue::on_create()
{
    text = "tap to continue";
    scale = 0.35;
    timer[timer_blink] = blink_steps;
}

void st_ui_tap_to_continue::on_timer(int n)
{
    if (n != timer_blink)
        return;
    shown = !shown;
    // The timer runs once per setting, so it is armed again here to keep the blink going, 60 steps
    // shown and 60 hidden.
    timer[timer_blink] = blink_steps;
}

void st_ui_tap_to_continue::on_draw_gui()
{
    if (shown)
        st_ui_text_static::on_draw_gui();
}

} // namespace qx3
