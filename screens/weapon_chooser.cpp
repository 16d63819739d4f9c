/*
 * Lays the weapon screen out from the screen's size: a veil, an invisible close control, two
 * buttons and a horizontal list that is then filled with cards. The list has to be created before
 * the first card, since adding a card looks for this screen's list and silently does nothing
 * without one.
 */
#include "screens/weapon_chooser.h"

#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "ui/controller_scroll.h"
#include "ui/generic_stickers.h"
#include "ui/weapon_chooser_controls.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr double veil_alpha = 0.8;
constexpr double band_edge = 96, card_size = 192;
constexpr double corner = 96, equip_gap = 200;

controller_scroll* chooser_list(Game& g)
{
    for (controller_scroll* list : g.all<controller_scroll>())
        if (list->ui_type == screen_weapon)
            return list;
    return nullptr;
}

bool holds_card(Game& g, const controller_scroll& list, const std::string& weapon)
{
    // The list holds ids, so an entry whose instance is gone or is of another kind counts as no
    // match.
    return std::any_of(list.scroll_list.begin(), list.scroll_list.end(), [&](Id id) {
        const Instance* item = g.find(id);
        return item && item->is<control_weapon_type>() &&
               item->as<control_weapon_type>().name_id == weapon;
    });
}

} // namespace

void sc_weapon_add_new_scroll(Game& g, const std::string& weapon)
{
    controller_scroll* list = chooser_list(g);
    if (!list || holds_card(g, *list, weapon))
        return;
    auto& card = sc_scroll_add<control_weapon_type>(*list, card_size);
    card.ui_type = screen_weapon;
    card.name_id = weapon;
    const SpriteInfo& m = card.mask_info();
    // Stretches the card to 192 by 192 px: a mask 96 px wide gets an xscale of 2. An empty mask
    // keeps the scale as it is, which avoids a division by zero.
    if (m.width > 0 && m.height > 0) {
        card.xscale = card_size / m.width;
        card.yscale = card_size / m.height;
    }
}

void sc_ui_weapon(Game& g)
{
    g.ui_tag = screen_weapon;
    auto& veil = ui_instance_create<st_ui_color>(g, 0, 0);
    veil.color = c_black;
    veil.alpha = veil_alpha;
    // Only its key closes the chooser: equipping closes it through this control too.
    auto& close = ui_instance_create<control_weapon_close>(g, 0, 0);
    close.visible = false;
    close.mask = no_sprite;
    close.sprite = no_sprite;
    // On a screen 1280 px wide the equip button lands at x 1136 and the toggle at 936.
    const double row = g.sH - corner;
    ui_instance_create<control_weapon_equip>(g, g.sW - corner - 48, row);
    ui_instance_create<control_weapon_auto>(g, g.sW - corner - 48 - equip_gap, row);
    auto& list = ui_instance_create<controller_scroll>(g, 0, 0);
    sc_scroll_set(list, scroll_horizontal, band_edge, band_edge, 0, g.sW, band_edge,
                  g.sH - 2 * band_edge);
    for (const std::string& weapon : g.weapon_list)
        sc_weapon_add_new_scroll(g, weapon);
}

} // namespace qx3
