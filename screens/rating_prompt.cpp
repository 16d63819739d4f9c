/*
 * Lays out the rating prompt and animates its two heroes. Opening clears the rating screen, builds
 * its elements and then shows them. Each hero moves in its base class's step; the step here passes
 * the vertical speed from before and after that move to the squash and stretch, and the drawing
 * adds a shadow sized by the height above the start.
 */
#include "screens/rating_prompt.h"

#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "presentation/animation.h"
#include "screens/link_buttons.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"

#include <algorithm>

namespace qx3 {

namespace {

constexpr double shadow_width = 96, shadow_height = 16, shadow_reach = 192;
constexpr double heroine_scale = 0.9;

} // namespace

void sc_ui_rate(Game& g)
{
    g.ui_tag = screen_rate;
    sc_ui_menu_gradient(g);
    const double mid = g.sW / 2.0;
    auto& title = ui_instance_create<st_ui_text_static>(g, mid, 120);
    title.text = "like the game ?#leave a comment, friend !";
    title.scale = 0.6;
    title.angle = 5;
    const double feet = g.sH / 2.0 + 150;
    ui_instance_create<st_ui_rate_hero>(g, mid - 110, feet).name_id = "korvel_qx1";
    ui_instance_create<st_ui_rate_hero>(g, mid + 110, feet).name_id = "miss_vok_qx1";
    ui_instance_create<b_rate_ok>(g, mid + 200, g.sH - 80.0);
    ui_instance_create<b_check_update>(g, mid - 200, g.sH - 100.0);
    ui_instance_create<b_rate_close>(g, g.sW - 48.0, 48);
    ui_instance_create<b_more_games>(g, g.sW - 200.0, 48);
}

void sc_ui_rate_open(Game& g)
{
    sc_ui_clear(g, screen_rate);
    sc_ui_rate(g);
    sc_ui_show(g, screen_rate);
}

void st_ui_rate_hero::on_create()
{
    st_ui_hero::on_create();
    ds_anim_worm = {};
}

void st_ui_rate_hero::on_step()
{
    // Must be taken before the base step, which can change `vy`; the animation needs both speeds.
    const double before = vy;
    st_ui_hero::on_step();
    if (active)
        sc_anim_worm(ds_anim_worm, vy, before, vspeed_max, _bottom);
}

void st_ui_rate_hero::on_draw_gui()
{
    Game& g = game();
    const ActorEntry* hero = g.ds_actor.find(name_id);
    if (!active || !hero)
        return;
    Draw& d = g.draw;
    // The part of the shadow that is left: 1 at the starting height, 0 from 192 above it. At 48 up
    // it is 0.75, an ellipse 72 by 12.
    const double left = 1 - std::clamp((ystart - y) / shadow_reach, 0.0, 1.0);
    d.color = c_black;
    d.alpha = 0.3;
    const double w = shadow_width / 2 * left, h = shadow_height / 2 * left;
    d.ellipse(x - w, ystart - h, x + w, ystart + h);
    // Colour and alpha belong to the game's shared drawing state, so they are put back after the
    // shadow.
    d.alpha = 1;
    d.color = c_white;
    const double s = skin_scale * (hero->gender == gender_female ? heroine_scale : 1);
    const double q = ds_anim_worm.scale;
    // Width is multiplied and height divided by the same factor, which keeps the area: 1.25 makes
    // him a quarter wider and 0.8 as high.
    d.sprite(g.sprites.find(hero->skin), _frame, x, y, s * q, s / q);
}

} // namespace qx3
