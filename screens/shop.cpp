/*
 * Builds the shops and runs the doors that lead to them. A door's press starts a fade; at black
 * the door clears and rebuilds its shop, shows it and calls after_showing. The doors share this
 * course in b_shop_actor and differ through shop, take_skin and after_showing. g.ui_tag carries
 * the opener: a door sets it to its own screen before building, and the shop's builder reads it
 * before shop_frame overwrites it with the shop's code.
 */
#include "screens/shop.h"

#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "presentation/animation.h"
#include "screens/arrow_buttons.h"
#include "screens/balance_display.h"
#include "screens/button_look.h"
#include "screens/buy_button.h"
#include "screens/money_buttons.h"
#include "screens/shop_items.h"
#include "ui/b_back.h"
#include "ui/controller_flash.h"
#include "ui/controller_scroll.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr int vk_a = 65, vk_h = 72, vk_w = 87;
// A door's own timers must differ from each other and from timer_button_press, since on_timer
// tells the stages apart by number alone.
constexpr int timer_black = 1, timer_skin = 2;
constexpr double list_margin = 192, list_edge = 96;
constexpr double weapon_card = 192, skill_card = 160;
// The money button in the bottom right corner, its balance to its left.
constexpr double money_inset = 72, balance_gap = 150, balance_lift = 86;

// What every shop has: the backdrop, its title, the way back to its opener, the buy button and
// the money button with the balance.
void shop_frame(Game& g, int code, const char* title, int opener)
{
    // The opener has to come in as a value, because this line replaces the code it was read from.
    g.ui_tag = code;
    sc_ui_menu_gradient(g);
    ui_instance_create<st_ui_misc_menu>(g, 0, 0).text = title;
    ui_instance_create<b_back>(g, 64, 64).ui_return = opener;
    ui_instance_create<b_buy>(g, g.sW / 2.0, g.sH - 96.0);
    ui_instance_create<b_shop_money>(g, g.sW - money_inset, g.sH - money_inset);
    ui_instance_create<st_ui_money>(g, g.sW - money_inset - balance_gap, g.sH - balance_lift);
}

controller_scroll& card_list(Game& g)
{
    auto& list = ui_instance_create<controller_scroll>(g, 0, 0);
    sc_scroll_set(list, scroll_horizontal, list_margin, list_margin, 0, g.sW, list_edge,
                  g.sH - 2 * list_edge);
    return list;
}

} // namespace

void sc_ui_shop(Game& g, int code)
{
    g.ui_tag = code;
    const double x = g.sW * 0.75, y = g.sH / 2.0 + 40;
    ui_instance_create<b_shop_weapon>(g, x - 100, y - 80);
    ui_instance_create<b_shop_skill>(g, x - 100, y + 140);
    ui_instance_create<b_shop_actor>(g, x + 120, y + 30);
    ui_instance_create<st_ui_shop>(g, x + 40, y - 220);
}

void sc_ui_shop_hero(Game& g)
{
    const int opener = g.ui_tag;
    shop_frame(g, screen_shop_hero, "heroes", opener);
    const std::string& hero = g.ds_actor.current;
    const double mid = g.sW / 2.0, floor = g.sH / 2.0 + 120;
    ui_instance_create<st_ui_hero>(g, mid, floor).name_id = hero;
    ui_instance_create<st_ui_hero_name>(g, mid - 120, floor - 260);
    for (b_left* arrow :
         {&ui_instance_create<b_left>(g, mid - 360, floor - 80),
          static_cast<b_left*>(&ui_instance_create<b_right>(g, mid + 360, floor - 80))}) {
        arrow->name_id = hero;
        // Makes the arrow 96 wide whatever its sprite: a width of 128 gives 0.75.
        arrow->xscale = arrow->yscale = 96.0 / sc_sw(g, arrow->sprite);
    }
}

void sc_ui_shop_weapon(Game& g)
{
    shop_frame(g, screen_shop_weapon, "guns", g.ui_tag);
    auto& list = card_list(g);
    for (const std::string& key : g.ds_weapon.name_list) {
        if (!g.ds_weapon.entries.at(key).player)
            continue;
        auto& card = sc_scroll_add<b_weapon>(list, weapon_card);
        card.ui_type = screen_shop_weapon;
        card.name_id = key;
    }
}

void sc_ui_shop_skill(Game& g)
{
    shop_frame(g, screen_shop_skill, "skills", g.ui_tag);
    auto& list = card_list(g);
    for (const std::string& key : g.ds_art.name_list) {
        // The key "empty" gets no card, so it cannot be selected or offered here.
        if (key == "empty")
            continue;
        auto& card = sc_scroll_add<b_skill>(list, skill_card);
        card.ui_type = screen_shop_skill;
        card.name_id = key;
    }
}

void b_shop_actor::on_create()
{
    button::on_create();
    Game& g = game();
    key = vk_h;
    sprite = g.sprites.find("s_art_bg");
    mask = no_sprite;
    xscale = yscale = 0.8;
    angle = g.random.choose({-7, 7});
    skin_back = g.random.irange(0, 3);
    sc_anim_jelly_set(g, ds_anim_jelly, 0.075, 0.005);
    // The first picture is taken by the timer and not here, after the derived door's on_create has
    // finished.
    timer[timer_skin] = 1;
}

// A door shown again takes its picture again, as what is equipped may have changed.
void b_shop_actor::on_step()
{
    button::on_step();
    // reskin marks that this showing has asked for its picture: the timer is set on the first
    // active step and not again until the door has been hidden. Without the mark it would be set
    // back to 1 at every active step.
    if (active && !reskin) {
        reskin = true;
        timer[timer_skin] = 1;
    } else if (!active) {
        reskin = false;
    }
}

void b_shop_actor::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_button_press) {
        sc_flash_on(*this, timer_black);
    } else if (n == timer_black) {
        sc_ui_clear(g, shop());
        // The builder reads this as the opener its back button leads to, so it must be set before
        // the build.
        g.ui_tag = ui_type;
        // Codes other than the hero and gun shops end in the skill shop, so a new kind of door
        // needs a branch of its own.
        if (shop() == screen_shop_hero)
            sc_ui_shop_hero(g);
        else if (shop() == screen_shop_weapon)
            sc_ui_shop_weapon(g);
        else
            sc_ui_shop_skill(g);
        sc_ui_show(g, shop());
        // Comes last, as it may select a card, which has to exist by then.
        after_showing();
    } else if (n == timer_skin) {
        take_skin();
    }
}

int b_shop_actor::shop() const
{
    return screen_shop_hero;
}

void b_shop_actor::take_skin()
{
    // An unknown key leaves skin empty, and on_draw_gui then draws neither card nor label.
    const ActorEntry* hero = game().ds_actor.find(game().ds_actor.current);
    skin = hero ? hero->skin : std::string();
}

void b_shop_actor::after_showing()
{
    // The hero shop has no cards to point the buy button at an item, so the door does it.
    sc_buy_param_call(game(), game().ds_actor.current);
}

void b_shop_actor::on_draw_gui()
{
    if (!active || skin.empty())
        return;
    Game& g = game();
    Draw& d = g.draw;
    const double wobble = sc_anim_jelly(ds_anim_jelly);
    d.sprite(sprite, skin_back, x, y, xscale, yscale, angle, c_black, alpha);
    const double s = skin_scale * wobble;
    d.sprite(g.sprites.find(skin), 0, x, y, s, s, skin_angle, c_white, alpha);
    sc_locale_draw_text(g, label, x, y + 64, {.scale = 0.35, .alpha = alpha});
}

void b_shop_weapon::on_create()
{
    // The base runs first: it sets key to vk_h, which would otherwise replace the gun door's own.
    b_shop_actor::on_create();
    key = vk_w;
    skin_scale = 0.8;
    skin_angle = 30;
    label = "guns";
}

int b_shop_weapon::shop() const
{
    return screen_shop_weapon;
}

void b_shop_weapon::take_skin()
{
    const WeaponEntry* gun = game().ds_weapon.find(game().ds_weapon.current);
    skin = gun ? gun->skin : std::string();
}

void b_shop_weapon::after_showing()
{
    Game& g = game();
    sc_scroll_select(g, screen_shop_weapon, g.ds_weapon.current);
    sc_buy_param_call(g, g.ds_weapon.current);
}

void b_shop_skill::on_create()
{
    b_shop_actor::on_create();
    key = vk_a;
    skin_scale = 1;
    skin_angle = -15;
    label = "skills";
}

int b_shop_skill::shop() const
{
    return screen_shop_skill;
}

void b_shop_skill::take_skin()
{
    // Picks once and keeps it: when the door is shown again, take_skin runs again but finds skin
    // filled. The hero and gun doors look theirs up anew.
    if (skin.empty())
        skin = game().random.choose<std::string>({"s_art_cheat", "s_art_jetpack_1",
                                                  "s_art_boost_speed", "s_art_quad_damage",
                                                  "s_art_double_jump"});
}

void st_ui_shop::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    sc_locale_draw_text(g, "shop", x, y,
                        {.scale = 0.75, .angle = -7, .halign = align_right, .font = font_2});
    g.draw.sprite(g.sprites.find("s_ui_shop"), 0, x + 64, y, 1, 1, -7);
}

} // namespace qx3
