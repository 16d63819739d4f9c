#pragma once
// The money buttons that open the money screen.

#include "ui/button.h"

namespace qx3 {

// Stand-in: the main menu's get button, in its own look (the word "get" and a crystal);
// today a press keeps the screen.
class b_shop_money_2 : public button {
public:
    QX3_KIND(b_shop_money_2, button)
    void on_create() override;
    void on_draw_gui() override;
};

} // namespace qx3
