#pragma once
// The shops' doors on other screens: the panel of the gun, skill and hero shops and the
// hero-shop button of the challenge list.

#include "ui/button.h"

namespace qx3 {

class Game;

// Stand-in: adds the shop panel to screen `code` being built; today it adds nothing.
void sc_ui_shop(Game& g, int code);

// Stand-in: the hero shop's button (key H); today a press keeps the screen.
class b_shop_actor : public button {
public:
    QX3_KIND(b_shop_actor, button)
    void on_create() override;
};

} // namespace qx3
