/*
 * Builds the climb-scheme screen and plays its illustration. The sticker reads control_cfg anew at
 * each draw, so a new choice shows without a rebuild. The loop is a counter advanced by the
 * drawing itself: it stands still while the sticker is inactive, and it drives both the tap's
 * sound and its visibility.
 */
#include "screens/settings_control.h"

#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "presentation/sound.h"
#include "screens/arrow_buttons.h"
#include "screens/button_look.h"
#include "screens/settings.h"
#include "ui/b_back.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr double arrow_reach = 180, arrow_size = 96, arrows_above = 110;
constexpr double title_scale = 0.4;
constexpr double hint_scale = 0.35, hero_scale = 0.35;
// The row of the two controls and their texts, below the picture's centre; under the jump
// scheme it stands lower.
constexpr double row_below = 150, row_lower = 48, text_below = 56;
constexpr double hold_left = 150, tap_right = 150;

// A control of the illustration: the move arrow (mirrored, pointing at the wall) or the jump.
void draw_control(Game& g, bool move, double x, double y, double tilt)
{
    const SpriteId sprite = g.sprites.find(move ? "s_control_move" : "s_control_jump");
    // A negative horizontal scale mirrors the move arrow; the vertical one stays positive, so both
    // controls are upright and half size.
    g.draw.sprite(sprite, 0, x, y, move ? -0.5 : 0.5, 0.5, tilt);
}

void draw_hold(Game& g, const st_ui_settings_control& self, bool move, double y)
{
    const double x = self.x - hold_left;
    draw_control(g, move, x, y, move ? -8 : -4);
    sc_draw_text(g, "1", x - 56, y - 40, {.scale = 0.5});
    sc_draw_text(g, "+", x + 72, y, {.scale = 0.6});
    sc_locale_draw_text(g, "press #and hold", x, y + text_below, {.scale = hint_scale});
}

void draw_tap(Game& g, const st_ui_settings_control& self, bool move, double y)
{
    const double x = self.x + tap_right;
    draw_control(g, move, x, y, 0);
    sc_draw_text(g, "2", x - 56, y - 40, {.scale = 0.5});
    sc_locale_draw_text(g, "tap", x, y + text_below, {.scale = hint_scale});
}

} // namespace

void sc_ui_settings_control(Game& g)
{
    const int back_to = sc_screen_shown(g);
    g.ui_tag = screen_settings_control;
    sc_ui_menu_gradient(g);
    auto& title = ui_instance_create<st_ui_misc_menu>(g, 0, 0);
    title.text = "control scheme";
    title.scale = title_scale;
    ui_instance_create<b_back>(g, 64, g.sH - 64.0).ui_return = back_to;
    const double mid = g.sW / 2.0, y = g.sH - arrows_above;
    sc_button_size(ui_instance_create<b_left>(g, mid - arrow_reach, y), arrow_size, arrow_size);
    sc_button_size(ui_instance_create<b_right>(g, mid + arrow_reach, y), arrow_size, arrow_size);
    ui_instance_create<st_ui_settings_control>(g, mid, g.sH / 2.0 - 60);
}

void st_ui_settings_control::on_create()
{
    Game& g = game();
    // With no entry for the current hero, skin stays no_sprite and the picture is drawn without
    // him.
    if (const ActorEntry* hero = g.ds_actor.find(g.ds_actor.current))
        skin = g.sprites.find(hero->skin);
    tap = 0;
    tap_timer = 30;
}

void st_ui_settings_control::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    // The count goes up to 30; the next draw makes it 31 and wraps it to -30. As it begins at 0,
    // the tap shows from the first draw on.
    if (++tap > tap_timer)
        tap = -tap_timer;
    // The value 1 comes once a loop, on the first draw that shows the tap, so the sound is not
    // repeated during the other 29.
    if (tap == 1)
        sc_sound(g, {"snd_bounce_1"});
    sc_locale_draw_text(g, "how to climb over the wall", x, y - 190, {.scale = 0.5});
    g.draw.sprite(g.sprites.find("s_ui_settings_control"), 0, x, y, 1, 1, -3);
    if (skin != no_sprite)
        g.draw.sprite(skin, 3, x + 70, y + 10, -hero_scale, hero_scale, 7);
    // Under climb_hold_direction the move arrow is held and the jump tapped; under any other value
    // they change places. That is why draw_hold and draw_tap get opposite flags.
    const bool direction = g.ds_setting.control_cfg == climb_hold_direction;
    const double row = y + row_below + (direction ? 0 : row_lower);
    draw_hold(g, *this, direction, row);
    if (tap > 0)
        draw_tap(g, *this, !direction, row);
}

void st_ui_settings_control::describe(ValueMap& fields) const
{
    fields["tap"] = static_cast<double>(tap);
}

} // namespace qx3
