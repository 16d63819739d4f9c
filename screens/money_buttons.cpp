/*
 * Runs the press of the buttons that lead to the money screen and draws their two looks. A press
 * starts a flash, and the flash's end comes back as a second timer; only then is the money screen
 * cleared, rebuilt and shown. The button's own `ui_type` is handed over as the screen to return
 * to. The second class changes just the sprite and the drawing and inherits the press.
 */
#include "screens/money_buttons.h"

#include "core/game.h"
#include "core/screen_codes.h"
#include "presentation/animation.h"
#include "screens/button_look.h"
#include "screens/money_screen.h"
#include "ui/controller_flash.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr int vk_numpad_plus = 107;
// The fade to black has covered the screen.
constexpr int timer_black = 1;
constexpr double look_scale = 0.8;
constexpr double crystal_gap = 56, crystal_tilt = 15, shadow_scale = 1.2, shadow_alpha = 0.25;
constexpr double get_gap = 14, get_scale = 0.5;

} // namespace

void b_shop_money::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_shop_money");
    key = vk_numpad_plus;
    sc_anim_select_set(ds_anim_select);
}

void b_shop_money::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_button_press) {
        sc_flash_on(*this, timer_black);
    } else if (n == timer_black) {
        sc_ui_clear(g, screen_shop_money);
        sc_ui_shop_money(g, ui_type);
        sc_ui_show(g, screen_shop_money);
    }
}

void b_shop_money::on_draw_gui()
{
    if (!active)
        return;
    const double s = look_scale * sc_anim_select(ds_anim_select);
    world().draw.sprite(sprite, frame, x, y, s, s, angle, tint, alpha);
}

void b_shop_money_2::on_create()
{
    b_shop_money::on_create();
    // Comes after the base's setup so that this sprite replaces the shop one; the key and the
    // pulse set there stay.
    sc_button_look(*this, "s_b_shop_money_2");
}

void b_shop_money_2::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    Draw& d = g.draw;
    // Offsets and sizes below are multiplied by this pulse, so crystal, shadow and word move as
    // one. At 1 the crystal stands 56 left of `x` and the word 14 right.
    const double s = sc_anim_select(ds_anim_select);
    d.sprite(sprite, frame, x, y, s, s, 0, tint, alpha);
    const SpriteId crystal = g.sprites.find("s_item_crystal");
    const double cx = x - crystal_gap * s;
    d.sprite(crystal, 0, cx, y, shadow_scale * s, shadow_scale * s, crystal_tilt, c_black,
             shadow_alpha * alpha);
    d.sprite(crystal, 0, cx, y, s, s, crystal_tilt, c_white, alpha);
    sc_locale_draw_text(g, "get", x + get_gap * s, y,
                        {.scale = get_scale * s, .color = c_black, .alpha = alpha});
}

} // namespace qx3
