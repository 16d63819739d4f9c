/*
 * Builds the death screen for the current mode and runs its ways out. The stage and the speedrun
 * offer a respawn for money or for a video, the arena offers the menu and sharing, and a restart
 * is there in every mode. The paid respawn steers the money corner: on each active step it works
 * out its lock and shows the corner while it is locked. Presses are carried out in on_timer, after
 * the base button has handled the same timer.
 */
#include "screens/death_screen.h"

#include "core/create.h"
#include "core/game.h"
#include "core/locale.h"
#include "core/money.h"
#include "core/screen_codes.h"
#include "level/hero_respawn.h"
#include "presentation/blood_marks.h"
#include "screens/analytics.h"
#include "screens/balance_display.h"
#include "screens/button_look.h"
#include "screens/level_buttons.h"
#include "screens/link_buttons.h"
#include "screens/money_buttons.h"
#include "ui/controller_flash.h"
#include "ui/generic_stickers.h"
#include "ui/hud.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr double veil_alpha = 0.4, veil_alpha_arena = 0.8;
// The respawns and the menu stand this far right of the centre, the restart as far left.
constexpr double side = 240, ads_drop = 150, share_lift = 150;
constexpr double corner = 72, balance_gap = 150;
constexpr double ads_scale = 0.8, ads_mark_tilt = 7, ads_locked_alpha = 0.5;
constexpr Color plate_tint = 0x303078, icon_dim = 0x606060;

// The paid respawn is open: the price can be paid and there is a point to come back at.
bool can_pay(Game& g, const b_respawn& b)
{
    return g.ds_respawn.respawn && sc_money_get(g, b.cost_type) >= b.cost;
}

// The money button and the balance beside it: placed by the death screen, shown only while
// the paid respawn is locked; hidden, the button takes no press.
void place_money_corner(Game& g)
{
    ui_instance_create<b_shop_money>(g, g.sW - corner - 40, corner);
    ui_instance_create<st_ui_money>(g, g.sW - corner - 40 - balance_gap, corner);
}

void show_money_corner(Game& g, bool on)
{
    // The ui_type check leaves money buttons and balances that belong to other screens as they
    // are.
    for (b_shop_money* b : g.all<b_shop_money>())
        if (b->ui_type == screen_crash) {
            b->visible = on;
            sc_button_switch(*b, on);
        }
    for (st_ui_money* s : g.all<st_ui_money>())
        if (s->ui_type == screen_crash)
            s->visible = on;
}

// The money corner is placed only along with the paid respawn, because b_respawn::on_step is what
// shows and hides it.
void place_respawns(Game& g, double mid, double row)
{
    ui_instance_create<b_respawn>(g, mid + side, row);
    ui_instance_create<b_respawn_ads>(g, mid + side, row + ads_drop);
    place_money_corner(g);
}

void place_arena_ways(Game& g, double mid, double row)
{
    ui_instance_create<b_menu>(g, mid + side, row);
    ui_instance_create<b_share>(g, mid + side, row - share_lift);
}

} // namespace

void sc_ui_crash(Game& g)
{
    // Set before anything is created: show_money_corner later finds this screen's pieces by the
    // same code.
    g.ui_tag = screen_crash;
    const bool arena = g.game_mode == mode_arena;
    auto& veil = ui_instance_create<st_ui_color>(g, 0, 0);
    veil.color = c_black;
    veil.alpha = arena ? veil_alpha_arena : veil_alpha;
    const double mid = g.sW / 2.0, row = g.sH / 2.0;
    ui_instance_create<st_ui_crash>(g, mid, g.sH / 4.0);
    if (g.game_mode == mode_stage || g.game_mode == mode_speedrun)
        place_respawns(g, mid, row);
    ui_instance_create<b_restart>(g, mid - side, row);
    if (arena)
        place_arena_ways(g, mid, row);
}

// The speedrun is tested first, so a speedrun on the boss's level still pays the speedrun's price.
Price sc_respawn_price(const Game& g)
{
    const auto& base = g.ds_cost.respawn;
    Price price = base.stage;
    if (g.game_mode == mode_speedrun)
        price = base.speedrun;
    else if (g.level == g.ds_stage.level)
        price = base.boss;
    // With a base of 10 the respawns cost 10, 20, 30 as attempt goes 1, 2, 3. An attempt of 0
    // would make the respawn free. The price is a copy, so the cost table keeps its base amounts.
    price.amount *= g.ds_respawn.attempt;
    return price;
}

void st_ui_crash::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    if (g.game_mode == mode_arena) {
        sc_draw_frag(g, x, y, 1.25);
        return;
    }
    sc_locale_draw_text(g, "..ooh!", x, y, {.scale = 1, .angle = -5, .font = font_2});
}

void b_respawn::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_respawn");
    key = vk::enter;
    // The price is fixed here, and attempt rises only once it has been paid, so the amount drawn
    // is the amount charged.
    const Price price = sc_respawn_price(game());
    cost = price.amount;
    cost_type = price.type;
}

// The lock is read before the press, so a press on a locked button only clicks its lock.
void b_respawn::on_step()
{
    if (active) {
        locked = !can_pay(game(), *this);
        // Runs every active step, so the corner goes away as soon as the balance covers the cost.
        // Without a respawn point the button stays locked whatever the balance.
        show_money_corner(game(), locked);
    }
    button::on_step();
}

void b_respawn::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    // The press takes effect on a later timer, so the screen, the balance and the respawn point
    // are checked again before any money is taken.
    if (n != timer_button_press || !active || !can_pay(g, *this))
        return;
    sc_analitics_log(g, "respawn");
    // The charge is saved before the hero returns, and attempt is raised so that the next death in
    // the level asks a higher price.
    sc_money_add(g, cost_type, -cost);
    sc_money_save(g);
    g.ds_respawn.attempt += 1;
    sc_respawn_actor(g);
}

void b_respawn::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    g.draw.sprite(sprite, locked ? 1 : 0, x, y, xscale, yscale, 0, c_white, alpha);
    sc_locale_draw_text(g, "respawn", x, y - 92, {.scale = 0.35, .angle = -3});
    sc_draw_money(g, cost, cost_type, x - 20, y + 6,
                  {.scale = 0.8, .icon_color = locked ? icon_dim : c_white});
}

void b_respawn::describe(ValueMap& fields) const
{
    fields["cost"] = static_cast<double>(cost);
    fields["cost_type"] = static_cast<double>(cost_type);
}

void b_respawn_ads::on_create()
{
    b_video::on_create();
    sc_button_look(*this, "s_b_respawn");
    xscale = yscale = ads_scale;
}

// The same condition as in can_pay but without the balance: with no point to come back at, the
// video is not offered either.
bool b_respawn_ads::offered() const
{
    return game().ds_respawn.respawn;
}

// Neither money nor attempt is touched, so a respawn by video leaves the price of the next paid
// one unchanged.
void b_respawn_ads::on_reward()
{
    sc_respawn_actor(game());
}

void b_respawn_ads::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    const double a = locked ? ads_locked_alpha : 1;
    g.draw.sprite(sprite, 0, x, y, xscale, yscale, 0, c_white, a);
    g.draw.sprite(g.sprites.find("s_b_respawn_ads"), 0, x, y, xscale, yscale, ads_mark_tilt,
                  c_white, a);
}

void b_restart::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_form_1");
    key = vk::rcontrol;
    tint = plate_tint;
}

// Three timers in a chain: the press starts the fade, black starts the ad pause, and the end of
// the pause restarts the room. Breaking one link leaves the player on a black screen.
void b_restart::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_button_press) {
        sc_analitics_log(g, "restart");
        sc_flash_on(*this, timer_fade_black);
    } else if (n == timer_fade_black) {
        sc_button_ad_pause(*this);
    } else if (n == timer_ad_pause) {
        // The blood marks are saved before the restart, while the room that holds them still
        // exists.
        sc_mark(g, cmd_save);
        g.room_restart();
    }
}

void b_restart::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    g.draw.sprite(sprite, 0, x, y, xscale, yscale, 0, tint, alpha);
    g.draw.sprite(g.sprites.find("s_b_restart"), 0, x, y, xscale * 2 / 3.0, yscale * 2 / 3.0, 0,
                  c_white, alpha);
}

} // namespace qx3
