/*
 * Draws gold with crystals below it, each sized by its own entry in ds_anim_money, which on_step
 * shrinks back to 1; while inactive it neither draws nor shrinks.
 */
#include "screens/balance_display.h"

#include "core/codes.h"
#include "core/game.h"
#include "core/money.h"
#include "ui/hud.h"

#include <algorithm>

namespace qx3 {

namespace {

constexpr double gold_scale = 0.5, crystal_scale = 0.4, crystal_drop = 28;

} // namespace

void st_ui_money::on_step()
{
    if (!active)
        return;
    AnimMoney& m = ds_anim_money;
    // max stops the last step from undershooting: with scale_add 0.1, a scale of 1.25 goes to
    // 1.15, 1.05, then 1.
    for (double& s : m.scale)
        s = std::max(1.0, s - m.scale_add);
}

void st_ui_money::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    const AnimMoney& m = ds_anim_money;
    sc_draw_money(g, sc_money_get(g, money_gold), money_gold, x, y,
                  {.scale = gold_scale * m.scale[0]});
    sc_draw_money(g, sc_money_get(g, money_crystal), money_crystal, x, y + crystal_drop,
                  {.scale = crystal_scale * m.scale[1]});
}

void st_ui_money::describe(ValueMap& fields) const
{
    fields["scale_gold"] = ds_anim_money.scale[0];
    fields["scale_crystal"] = ds_anim_money.scale[1];
}

} // namespace qx3
