/*
 * Lays out a horizontal scroll list with as many cards as there are pictures and lets the cards
 * draw themselves. The builder filters the finds once, hands them to the first cards and leaves
 * the others as their creation set them: locked, with a random frame. Lock and frame are therefore
 * written after a card has been added, over those starting values.
 */
#include "screens/secret_gallery.h"

#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "presentation/animation.h"
#include "screens/settings.h"
#include "ui/b_back.h"
#include "ui/controller_scroll.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"

#include <algorithm>

namespace qx3 {

namespace {

constexpr double item_size = 144, item_gap = 40, list_edge = 96;
constexpr double selected_scale = 1.3;
constexpr double offset_step = 16;
constexpr int tilt_most = 15;
// The gallery's own colours: a cold pattern over a deep blue fill.
constexpr Color gallery_pattern = 5259296, gallery_fill = 3811866;

} // namespace

std::vector<int> sc_secret_found_pictures(const Game& g)
{
    std::vector<int> pictures;
    // Pictures outside 0 to count - 1 are dropped: with a count of 5, a find of 5 or -1 unlocks no
    // card. Two finds with the same picture both stay in.
    for (const auto& [key, picture] : g.ds_secret.list)
        if (picture >= 0 && picture < g.ds_secret.count)
            pictures.push_back(picture);
    return pictures;
}

int sc_secret_found_count(const Game& g)
{
    return static_cast<int>(sc_secret_found_pictures(g).size());
}

void sc_ui_secret(Game& g)
{
    const int back_to = sc_screen_shown(g);
    g.ui_tag = screen_secret;
    sc_ui_menu_gradient(g, gallery_pattern, gallery_fill);
    ui_instance_create<st_ui_misc_menu>(g, 0, 0).text = "secret";
    ui_instance_create<b_back>(g, 64, g.sH - 64.0).ui_return = back_to;
    auto& list = ui_instance_create<controller_scroll>(g, 0, 0);
    const double margin = g.sW / 2.0 - item_size / 2;
    sc_scroll_set(list, scroll_horizontal, margin, margin, 0, g.sW, list_edge,
                  g.sH - 2 * list_edge);
    const std::vector<int> found = sc_secret_found_pictures(g);
    for (int n = 0; n < g.ds_secret.count; ++n) {
        auto& item = sc_scroll_add<b_secret_item>(list, item_size + item_gap);
        item.ui_type = g.ui_tag;
        // With 3 finds and 10 pictures, cards 0 to 2 go on to be unlocked and 3 to 9 stop here.
        if (static_cast<size_t>(n) >= found.size())
            continue;
        item.lock = false;
        item.frame = found[static_cast<size_t>(n)];
    }
}

void b_secret_item::on_create()
{
    button::on_create();
    Game& g = game();
    sprite = g.sprites.find("s_obj_secret_skin");
    mask = no_sprite;
    const int w = sc_sw(g, sprite);
    // Fits the sprite to the card's width: 288 wide gives 0.5. A width of 0 falls back to 1
    // instead of dividing by it.
    xscale = yscale = w > 0 ? item_size / w : 1;
    frame = g.random.irange(0, std::max(0, g.sprites[sprite].frames - 1));
    x_add = offset_step * g.random.irange(-1, 1);
    y_add = offset_step * g.random.irange(-1, 1);
    angle = g.random.irange(-tilt_most, tilt_most);
    sound.clear();
    path_speed = 0;
    sc_anim_select_set(ds_anim_select);
}

void b_secret_item::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    const double s = xscale * (select ? selected_scale * sc_anim_select(ds_anim_select) : 1);
    const double px = x + x_add, py = y + y_add;
    if (!lock) {
        g.draw.sprite(sprite, frame, px, py, s, s, angle);
        return;
    }
    g.draw.silhouette(sprite, frame, px, py, s, s, angle, c_black);
    // Dividing by xscale takes the fit to the card out again, so the lock is drawn at 0.5, or at
    // 0.65 times the pulse when selected, however wide the picture is.
    const double ls = 0.5 * s / xscale;
    g.draw.sprite(g.sprites.find("s_ui_lock"), 0, px, py, ls, ls, -5);
}

void b_secret_item::describe(ValueMap& fields) const
{
    fields["lock"] = lock ? 1.0 : 0.0;
    fields["x_add"] = x_add;
    fields["y_add"] = y_add;
}

} // namespace qx3
