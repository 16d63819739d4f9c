#pragma once
// The money buttons that open the money screen: the shops' and the death screen's, and the
// main menu's get button in its own look. The money screen's back button returns to the
// screen of the button that opened it.

#include "ui/button.h"
#include "world/anim_records.h"

namespace qx3 {

class b_shop_money : public button {
public:
    QX3_KIND(b_shop_money, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;

    AnimSelect ds_anim_select;
};

// The word "get" and a crystal with its shadow on the menu's panel.
class b_shop_money_2 : public b_shop_money {
public:
    QX3_KIND(b_shop_money_2, b_shop_money)
    void on_create() override;
    void on_draw_gui() override;
};

} // namespace qx3
