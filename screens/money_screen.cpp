#include "screens/money_screen.h"

#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "screens/balance_display.h"
#include "screens/prize_wheel.h"
#include "ui/b_back.h"
#include "ui/screen.h"

namespace qx3 {

namespace {

// The wheel and its button stand this far either side of the centre.
constexpr double side = 120;
constexpr double balance_inset_x = 220, balance_inset_y = 86;

} // namespace

void sc_ui_shop_money(Game& g, int opener)
{
    g.ui_tag = screen_shop_money;
    sc_ui_menu_gradient(g);
    ui_instance_create<b_back>(g, 64, 64).ui_return = opener;
    ui_instance_create<st_ui_money>(g, g.sW - balance_inset_x, g.sH - balance_inset_y);
    const double mid = g.sW / 2.0, row = g.sH / 2.0;
    ui_instance_create<b_spin>(g, mid + side, row);
    ui_instance_create<st_ui_reel>(g, mid - side, row);
}

} // namespace qx3
