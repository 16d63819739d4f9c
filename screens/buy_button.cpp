/*
 * Sells and equips the item chosen in a hero, weapon or skill shop. sc_buy_param_call stores the
 * item's key and arms a timer, whose refresh copies the price, the place in the owned list and the
 * current item into the button; on_step and on_draw_gui work from those copies. A press ends in
 * act, which looks the item up anew, then either signals too little money, arms equip for an owned
 * item, or takes the price and records the item. A bought hero or weapon is equipped by timer, and
 * equip arms another refresh so that the copies catch up.
 */
#include "screens/buy_button.h"

#include "core/art_table.h"
#include "core/game.h"
#include "core/locale.h"
#include "core/money.h"
#include "core/owned_lists.h"
#include "core/screen_codes.h"
#include "presentation/animation.h"
#include "presentation/sound.h"
#include "screens/button_look.h"
#include "screens/shop_items.h"
#include "screens/start_screen.h"
#include "ui/hud.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {

namespace {

// These share the timer array with timer_button_press, and on_timer tells them apart by number, so
// the values must stay distinct.
constexpr int timer_refresh = 2, timer_equip = 3;
constexpr Color c_affordable = 5746547, c_unaffordable = 2500648, c_price_dark = 1121853;

struct Offer {
    int cost = 0, cost_type = 0;
    // Points at the game's own list, so it also shows purchases made after the lookup; null means
    // that the shop or the key is unknown.
    const std::vector<std::string>* owned = nullptr;
    const std::string* current = nullptr;
};

// The item as its shop's table has it now; no owned list for a key the table lacks.
Offer offer_of(Game& g, int shop, const std::string& key)
{
    const auto take = [&](auto& table, const std::string* current) -> Offer {
        const auto* e = table.find(key);
        if (!e)
            return {};
        return {e->cost, e->cost_type, &table.unlock_list, current};
    };
    if (shop == screen_shop_hero)
        return take(g.ds_actor, &g.ds_actor.current);
    if (shop == screen_shop_weapon)
        return take(g.ds_weapon, &g.ds_weapon.current);
    if (shop == screen_shop_skill)
        return take(g.ds_art, nullptr);
    return {};
}

int kind_of_shop(int shop)
{
    return shop == screen_shop_hero ? kind_actor : kind_weapon;
}

} // namespace

void sc_buy_param_call(Game& g, const std::string& key)
{
    for (b_buy* b : g.all<b_buy>()) {
        if (!b->active)
            continue;
        b->name_id = key;
        b->timer[timer_refresh] = 1;
    }
}

void b_buy::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_buy");
    key = vk::enter;
    sound.clear();
    path_speed = 0;
    locked = true;
}

void b_buy::on_step()
{
    // While the item is equipped the base step is skipped, but the lock below is still worked out.
    if (!equipped())
        button::on_step();
    if (!active || name_id.empty()) {
        locked = true;
        return;
    }
    // An owned item is not locked however little money is left, because its press equips instead
    // of paying. With a cost of 100, a balance of 99 locks the button and 100 does not.
    locked = !owned() && sc_money_get(game(), cost_type) < cost;
}

void b_buy::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press)
        act();
    else if (n == timer_refresh)
        refresh();
    else if (n == timer_equip)
        equip();
}

void b_buy::refresh()
{
    Game& g = game();
    const Offer o = offer_of(g, ui_type, name_id);
    cost = o.cost;
    cost_type = o.cost_type;
    find_id = -1;
    if (o.owned) {
        const auto it = std::find(o.owned->begin(), o.owned->end(), name_id);
        if (it != o.owned->end())
            find_id = static_cast<int>(it - o.owned->begin());
    }
    // Skills have no current item, so this stays empty for them and equipped() cannot become true.
    current_id = o.current ? *o.current : std::string();
    if (ui_type == screen_shop_hero)
        for (st_ui_hero* hero : g.all<st_ui_hero>())
            if (hero->active)
                hero->name_id = name_id;
}

// The item is read again here: the list may have moved on to another card during the delay.
void b_buy::act()
{
    Game& g = game();
    refresh();
    const Offer o = offer_of(g, ui_type, name_id);
    // The null list stops an unknown item here, before its default cost of 0 could pass as
    // affordable.
    if (!active || !o.owned)
        return;
    if (!owned() && sc_money_get(g, cost_type) < cost) {
        sc_anim_ui_money(g, cost_type);
        return;
    }
    if (owned()) {
        if (ui_type != screen_shop_skill && !equipped())
            timer[timer_equip] = 1;
        return;
    }
    sc_sound(g, {"snd_money_1"});
    sc_money_add(g, cost_type, -cost);
    sc_anim_ui_money(g, cost_type);
    // The price and the item are saved in one piece: a kill between two saves would keep
    // the price paid and lose the item.
    IniFile f = g.ini(g.ds_ini.game);
    sc_money_save(g, f);
    if (ui_type == screen_shop_skill) {
        sc_buy_skill(g, name_id, f);
        timer[timer_refresh] = 1;
        for (st_ui_start* slots : g.all<st_ui_start>())
            slots->timer[timer_skill_bought] = 1;
        return;
    }
    // Only the hero and weapon shops get this far: skills returned above, and an unknown shop has
    // no owned list.
    auto& list = ui_type == screen_shop_hero ? g.ds_actor.unlock_list : g.ds_weapon.unlock_list;
    list.push_back(name_id);
    sc_ini_list_save(g, f, kind_of_shop(ui_type));
    timer[timer_equip] = 1;
}

void b_buy::equip()
{
    Game& g = game();
    const Offer o = offer_of(g, ui_type, name_id);
    // The live list is searched instead of asking owned(), since find_id still holds -1 between a
    // purchase and the next refresh.
    if (!o.owned || !list_has(*o.owned, name_id) || ui_type == screen_shop_skill)
        return;
    sc_sound(g, {"snd_equip_1"});
    sc_ini_save(g, kind_of_shop(ui_type), name_id);
    timer[timer_refresh] = 1;
}

void b_buy::on_draw_gui()
{
    if (!active || name_id.empty() || equipped())
        return;
    Game& g = game();
    Draw& d = g.draw;
    if (!owned()) {
        const bool can = !locked;
        d.sprite(sprite, 0, x, y, 1, 1, 0, can ? c_affordable : c_unaffordable, alpha);
        sc_draw_money(
            g, cost, cost_type, x, y,
            {.scale = 0.6, .color = can ? c_price_dark : c_white, .icon_frame = can ? 0.0 : 1.0});
        return;
    }
    // An owned skill can be neither bought nor equipped, so nothing is drawn for it.
    if (ui_type == screen_shop_skill)
        return;
    d.sprite(g.sprites.find("s_b_equip"), 0, x, y, 1, 1, 0, c_white, alpha);
    sc_locale_draw_text(g, "equip", x, y, {.scale = sc_locale_resize(g, "equip"), .font = font_2});
}

void b_buy::describe(ValueMap& fields) const
{
    fields["cost"] = static_cast<double>(cost);
    fields["cost_type"] = static_cast<double>(cost_type);
    fields["find_id"] = static_cast<double>(find_id);
    fields["current_id"] = current_id;
}

} // namespace qx3
