/*
 * Creates the stickers and buttons of the settings screen around its centre, and finds which
 * screen is shown now. A row is a pair of arrows with a sticker between them; the arrows learn
 * what they change through name_id. The language sticker reads the current setting at each draw,
 * so it needs no word from them.
 */
#include "screens/settings.h"

#include "core/controller_total.h"
#include "core/create.h"
#include "core/game.h"
#include "core/locale.h"
#include "core/screen_codes.h"
#include "screens/arrow_buttons.h"
#include "screens/button_look.h"
#include "screens/consent_buttons.h"
#include "screens/control_bar.h"
#include "screens/link_buttons.h"
#include "screens/settings_buttons.h"
#include "ui/b_back.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr double arrow_reach = 180, row_gap = 108, arrow_size = 96;
constexpr double toggles_above = 120, toggles_apart = 110;
constexpr double flag_left = 80, flag_scale = 0.7;

// A row: the arrows either side of the centre and what they step between them.
template <class Shown> Shown& row(Game& g, double y, const char* name)
{
    const double mid = g.sW / 2.0;
    // The braced list needs one pointer type, so b_right is handled as the b_left it derives from.
    for (b_left* arrow :
         {static_cast<b_left*>(&ui_instance_create<b_left>(g, mid - arrow_reach, y)),
          static_cast<b_left*>(&ui_instance_create<b_right>(g, mid + arrow_reach, y))}) {
        arrow->name_id = name;
        sc_button_size(*arrow, arrow_size, arrow_size);
    }
    return ui_instance_create<Shown>(g, mid, y);
}

} // namespace

int sc_screen_shown(const Game& g)
{
    // The answer comes from the controller and not from g.ui_tag, which a builder sets before its
    // screen is shown. With no controller it is screen_none.
    const auto* total = g.first<controller_total>();
    return total ? total->ui_type : screen_none;
}

void sc_ui_settings(Game& g)
{
    const int back_to = sc_screen_shown(g);
    g.ui_tag = screen_settings;
    sc_ui_menu_gradient(g);
    ui_instance_create<st_ui_misc_menu>(g, 0, 0).text = "settings";
    ui_instance_create<b_back>(g, 64, g.sH - 64.0).ui_return = back_to;
    // On a height of 720 the toggles stand at 240, the language row at 360 and the control-size
    // row at 468.
    const double mid = g.sW / 2.0, y = g.sH / 2.0;
    row<st_ui_locale>(g, y, "locale");
    // The row helper names just the arrows, so the bar is given the same key here.
    row<st_ui_bar>(g, y + row_gap, "controls").name_id = "controls";
    ui_instance_create<b_sound>(g, mid - toggles_apart, y - toggles_above);
    ui_instance_create<b_settings_control>(g, mid + toggles_apart, y - toggles_above);
    sc_button_size(ui_instance_create<b_privacy_policy>(g, g.sW - 296.0, g.sH - 44.0), 144, 56);
    sc_button_size(ui_instance_create<b_gdpr_setting>(g, g.sW - 112.0, g.sH - 44.0), 192, 56);
}

void st_ui_locale::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    g.draw.sprite(g.sprites.find("s_flag"), sc_locale_flag(g), x - flag_left, y, flag_scale,
                  flag_scale);
    sc_locale_draw_text(g, "english", x - flag_left + 48, y, {.scale = 0.5, .halign = align_left});
}

void st_ui_locale::describe(ValueMap& fields) const
{
    fields["locale"] = static_cast<double>(game().ds_setting.locale);
}

} // namespace qx3
