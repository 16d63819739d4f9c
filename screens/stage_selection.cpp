/*
 * Lays out three screens by creating their elements at places worked out from the screen's width
 * and height. Each builder sets g.ui_tag before it creates anything, as that code marks which
 * screen the elements belong to. The stage and challenge screens share a backdrop with a back
 * button to the mode screen. Showing a screen is left to the caller.
 */
#include "screens/stage_selection.h"

#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "screens/arrow_buttons.h"
#include "screens/challenge_buttons.h"
#include "screens/challenge_card.h"
#include "screens/link_buttons.h"
#include "screens/play_button.h"
#include "screens/shop.h"
#include "screens/stage_complete.h"
#include "screens/stage_map.h"
#include "ui/b_back.h"
#include "ui/controller_scroll.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"

namespace qx3 {

namespace {

// The challenge cards stand at this share of their picture's size, as far apart as they are
// wide.
constexpr double card_size = 0.8;
constexpr double list_margin = 192, list_edge = 96, bar_lift = 48;
// The bottom row's buttons, from the middle.
constexpr double row_gap = 160;

void backdrop_with_back(Game& g, int code)
{
    g.ui_tag = code;
    sc_ui_menu_gradient(g);
    ui_instance_create<b_back>(g, 64, 64).ui_return = screen_mode;
}

void challenge_cards(Game& g)
{
    auto& list = ui_instance_create<controller_scroll>(g, 0, 0);
    sc_scroll_set(list, scroll_horizontal, list_margin, list_margin, 0, g.sW, list_edge,
                  g.sH - 2 * list_edge);
    // A smaller y is higher up, so this raises the list's bar by 48.
    list.bar_dy -= bar_lift;
    // The same length is handed to the list for the cards and the closing text, so it must follow
    // card_size if that changes.
    const double length = card_size * sc_sw(g, g.sprites.find("s_b_challenge"));
    int index = 0;
    for (const std::string& key : g.ds_challenge.names) {
        auto& card = sc_scroll_add<b_challenge>(list, length);
        // Entries are added through the list and not by ui_instance_create, so their screen code
        // is set by hand.
        card.ui_type = g.ui_tag;
        card.xscale = card.yscale = card_size;
        card.name_id = key;
        // The increment comes first, so the cards are numbered from 1.
        card.index = ++index;
    }
    auto& soon = sc_scroll_add<st_ui_text_static>(list, length);
    soon.ui_type = g.ui_tag;
    soon.text = "new#coming soon#in updates";
    soon.scale = 0.4;
    soon.angle = -3;
    soon.font = font_2;
}

} // namespace

void sc_ui_mode_stage(Game& g)
{
    backdrop_with_back(g, screen_mode_stage);
    const double mid = g.sW / 2.0;
    // This play button is told its mode; the one on the challenge screen keeps its default.
    ui_instance_create<b_play>(g, mid, g.sH - 96.0).mode = mode_stage;
    const double arrows_y = 170;
    ui_instance_create<b_left>(g, mid - 400, arrows_y);
    ui_instance_create<st_ui_stage>(g, mid - 260, arrows_y);
    ui_instance_create<b_right>(g, mid - 100, arrows_y);
    // Scale 2 doubles the map's spacing, nodes and texts together.
    ui_instance_create<st_ui_stage_map>(g, mid, g.sH / 2.0 + 20).scale = 2;
    sc_ui_shop(g, screen_mode_stage);
}

void sc_ui_mode_challenge(Game& g)
{
    backdrop_with_back(g, screen_mode_challenge);
    ui_instance_create<st_ui_misc_menu>(g, 0, 0).text = "challenges";
    const double mid = g.sW / 2.0, row = sc_challenge_row_y(g);
    ui_instance_create<b_play>(g, mid, row);
    // The extra 40 leaves more room around play: the others stand at -200, 200, 360 and 520 from
    // the middle.
    ui_instance_create<b_preview>(g, mid - row_gap - 40, row);
    ui_instance_create<b_shop_actor>(g, mid + row_gap + 40, row);
    ui_instance_create<b_unlock_challenge>(g, mid + 2 * row_gap + 40, row);
    ui_instance_create<b_leader>(g, mid + 3 * row_gap + 40, row);
    challenge_cards(g);
    // Selecting goes by the challenge's name and comes after the cards are in the list, as there
    // is nothing to scroll to before.
    sc_scroll_select(g, screen_mode_challenge, sc_challenge_name(g));
}

void sc_ui_complete_stage(Game& g)
{
    g.ui_tag = screen_complete_stage;
    sc_ui_menu_gradient(g);
    const double mid = g.sW / 2.0;
    const auto title = [&](std::string text, double x, double y, double scale, int fh) {
        auto& t = ui_instance_create<st_ui_text_static>(g, x, y);
        t.text = std::move(text);
        t.scale = scale;
        t.fh = fh;
        t.angle = -5;
    };
    title("stage", mid + 40, 110, 0.7, align_right);
    // The word ends at mid + 40 and the number begins at mid + 64, so the gap holds for one digit
    // or two. The number is still the completed stage's, as the stage moves on when next is
    // pressed.
    title(std::to_string(g.ds_stage.current), mid + 64, 104, 1, align_left);
    title("complete", mid + 40, 190, 0.45, align_center);
    ui_instance_create<b_next_complete>(g, mid, g.sH - 96.0);
    ui_instance_create<b_share>(g, mid + 220, g.sH - 96.0);
    // The stats start at mid - 60 and their last piece stands 224 further right, which leaves the
    // left side to the hero.
    ui_instance_create<st_ui_stage_complete_hero>(g, mid - 260, g.sH / 2.0 + 40);
    ui_instance_create<st_ui_stage_complete_stats>(g, mid - 60, g.sH / 2.0 + 40);
}

} // namespace qx3
