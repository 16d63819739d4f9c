#include "screens/money_buttons.h"

#include "screens/button_look.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr int vk_numpad_plus = 107;

} // namespace

void b_shop_money_2::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_shop_money_2");
    key = vk_numpad_plus;
}

void b_shop_money_2::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    sc_locale_draw_text(game(), "get", x - 20, y, {.scale = 0.45, .font = font_2});
}

} // namespace qx3
