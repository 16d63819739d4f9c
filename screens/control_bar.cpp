/*
 * Draws the "controls" row as a strip of segments centred on x; the drawing and describe both take
 * the lit count from sc_bar_lit, so they agree.
 */
#include "screens/control_bar.h"

#include "core/game.h"
#include "ui/text.h"

#include <algorithm>
#include <cmath>

namespace qx3 {

namespace {

constexpr double bar_width = 200;
constexpr double max_scale = 1.2;
constexpr double name_above = 40;

} // namespace

int sc_bar_lit(const Game& g)
{
    const int n = g.ds_setting.control_count;
    int lit = 0;
    // control_set counts from the middle size: of 5 sizes, 0 lights k = 0, 1 and 2, while -2
    // lights k = 0 alone.
    const double m = g.ds_setting.control_set + 1;
    for (int k = 0; k < n; ++k)
        if (k - (n - 1) / 2.0 < m)
            ++lit;
    return lit;
}

void st_ui_bar::on_draw_gui()
{
    if (!active || name_id != "controls")
        return;
    Game& g = game();
    const int n = g.ds_setting.control_count;
    const SpriteId seg = g.sprites.find("s_ui_bar");
    const int w = g.sprites[seg].width;
    if (n <= 0 || w <= 0)
        return;
    // Five segments 50 wide shrink to 0.8 to fit 200; the return above keeps the divisor from
    // being zero.
    const double s = std::min(max_scale, bar_width / (w * n));
    const int lit = sc_bar_lit(g);
    for (int k = 0; k < n; ++k) {
        const double offset = k - (n - 1) / 2.0;
        world().draw.sprite(seg, k < lit ? 1 : 0, x + offset * w * s, y, s, s);
    }
    sc_locale_draw_text(g, name_id, x, y - name_above, {.scale = 0.5});
}

void st_ui_bar::describe(ValueMap& fields) const
{
    fields["lit"] = static_cast<double>(sc_bar_lit(game()));
}

} // namespace qx3
