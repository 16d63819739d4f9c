/*
 * Draws the skill icons, the counter of the current mode and the speedrun clock from state that
 * the game holds. The timer raises the counter's scale and the step lets it sink back, so the draw
 * only reads it. Nothing appears while the sticker's screen is off or the interface setting hides
 * it.
 */
#include "ui/hud_sticker.h"

#include "core/game.h"
#include "ui/hud.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr double icon_x = 144, icon_y = 40, icon_gap = 64, icon_scale = 0.4;
constexpr double counter_y = 48;
constexpr double clock_w = 220, clock_h = 72, clock_scale = 0.65;

// The skills the icons show: the stage's slots, or in the challenges the skills kept for a
// respawn. The stage's slots are the skills' own; until they keep them, a stage shows none.
const std::vector<std::string>* shown_skills(const Game& g)
{
    if (g.game_mode == mode_arena || g.game_mode == mode_speedrun)
        return &g.ds_respawn.art;
    return nullptr;
}

void draw_counter(Game& g, double x, double scale)
{
    const CounterStyle style{.scale = scale};
    switch (g.game_mode) {
    case mode_stage:
        sc_draw_kill(g, x, counter_y, style, g.win);
        break;
    case mode_intro:
        // The intro's counter stays away until the first kill.
        if (g.kill != 0)
            sc_draw_kill_intro(g, x, counter_y, scale, g.kill);
        break;
    case mode_speedrun:
        // A level without keys shows no counter instead of a goal of zero.
        if (g.key.total > 0)
            sc_draw_key(g, x, counter_y, style);
        break;
    case mode_arena:
        sc_draw_frag(g, x, counter_y, scale);
        break;
    default:
        break;
    }
}

void draw_clock(Game& g)
{
    g.draw.rect_colors(g.sW - clock_w, 0, g.sW, clock_h, c_black, c_black, c_black, c_black, 0.4);
    // Steps become seconds here: 150 steps at 60 a second read 2.50.
    sc_draw_text_2dec(g, static_cast<double>(g.speedrun_steps) / g._fps, g.sW - 24, clock_h / 2,
                      {.scale = clock_scale, .font = font_2});
}

} // namespace

void st_ui_info::on_step()
{
    // From 1.8 the pulse falls by 0.05 a step and is back at 1 after about 16 steps; the floor
    // stops it there.
    if (active)
        scale = std::max(1.0, scale - scale_add);
}

void st_ui_info::on_timer(int n)
{
    if (n == 0)
        scale = scale_anim;
}

void st_ui_info::on_draw_gui()
{
    Game& g = game();
    if (!active || !g.ds_setting.ui)
        return;
    if (const auto* skills = shown_skills(g)) {
        double x = icon_x;
        for (const std::string& art : *skills) {
            sc_draw_art(*this, art, x, icon_y, icon_scale);
            // Icons stand at 144, 208, 272 and so on, in the list's order.
            x += icon_gap;
        }
    }
    draw_counter(g, g.sW / 2.0, scale);
    if (g.game_mode == mode_speedrun)
        draw_clock(g);
}

} // namespace qx3
