/*
 * Draws the stickers in the GUI pass, with nothing drawn while one is inactive. Pictures and texts
 * that enter take a random tilt on creation and arm timer 0, which plays their sound a step later.
 * Their zoom and fade advance with each drawn pass, so an entrance holds still while its sticker
 * is inactive.
 */
#include "ui/generic_stickers.h"

#include "assets/fonts.h"
#include "core/game.h"
#include "presentation/sound.h"
#include "ui/text.h"

namespace qx3 {

namespace {

// A text sticker's caption, translated, at `zoom` times its size.
void draw_caption(Game& g, double x, double y, double angle, const StickerText& t, double alpha,
                  double zoom)
{
    sc_locale_draw_text(g, t.text, x, y,
                        {.scale = t.scale * zoom,
                         .angle = angle,
                         .color = t.color,
                         .alpha = alpha,
                         .halign = t.fh,
                         .valign = t.fv,
                         .font = t.font});
}

double random_tilt(Instance& self)
{
    return self.world().random.range(-5, 5);
}

// The frame timer that plays an entering sticker's sound.
constexpr int timer_sound = 0;

void entrance_sound(Instance& self, int n, const std::string& sound)
{
    if (n == timer_sound)
        sc_sound(self.game(), {sound});
}

} // namespace

void st_ui_color::on_create()
{
    // The fill stays undrawn until something raises alpha, since a zero alpha also skips the draw
    // call.
    alpha = 0;
}

void st_ui_color::on_draw_gui()
{
    if (!active || alpha == 0)
        return;
    const Game& g = game();
    world().draw.rect_colors(0, 0, g.sW, g.sH, color, color, color, color, alpha);
}

void st_ui_background::on_create()
{
    alpha = 0;
}

void st_ui_background::on_draw_gui()
{
    if (!active || index == no_sprite)
        return;
    world().draw.sprite(index, frame, x, y, scale, scale, angle, color, alpha);
}

void st_ui_gradient::on_create()
{
    alpha = 0.85;
}

void st_ui_gradient::on_draw_gui()
{
    if (!active || alpha == 0)
        return;
    const SpriteId band = world().sprites.find("s_gradient_1");
    const int width = world().sprites[band].width;
    // The width is the divisor below, so a band without one is not drawn. On a 1280 wide screen a
    // band 64 wide is stretched 20 times.
    if (width <= 0)
        return;
    world().draw.sprite(band, 0, 0, 0, game().sW / static_cast<double>(width), 1, 0, c_white,
                        alpha);
}

void st_ui_misc_menu::on_create()
{
    sprite = world().sprites.find("s_ui_misc_menu");
    // Only the band follows x and y; the title is placed from the screen width when drawn.
    x = game().sW;
    y = 0;
}

void st_ui_misc_menu::on_draw_gui()
{
    if (!active)
        return;
    world().draw.sprite(sprite, 0, x, y, 1, 0.8, 0, 0, 0.35);
    const StickerText title{text, scale, c_white, align_center, align_middle, font_1};
    draw_caption(game(), game().sW - 144, 32, -5, title, 1, 1);
}

void st_ui_text_static::on_draw_gui()
{
    if (!active || text.empty())
        return;
    draw_caption(game(), x, y, angle, *this, alpha, 1);
}

void st_ui_pic::on_create()
{
    angle = random_tilt(*this);
    frame_speed = 0;
    timer[timer_sound] = 1;
}

void st_ui_pic::on_timer(int n)
{
    entrance_sound(*this, n, sound);
}

void st_ui_pic::on_draw_gui()
{
    if (!active)
        return;
    // Advanced first, so zoom and alpha below belong to this pass and not the last one.
    entrance.advance();
    const double s = scale * entrance.zoom;
    world().draw.sprite(sprite, frame, x, y, s, s, angle, c_white, entrance.alpha);
}

void st_ui_text_sticker::on_create()
{
    angle = random_tilt(*this);
    timer[timer_sound] = 1;
}

void st_ui_text_sticker::on_timer(int n)
{
    entrance_sound(*this, n, sound);
}

void st_ui_text_sticker::on_draw_gui()
{
    // An empty text returns before the entrance advances, so a text filled in later still zooms in
    // from its start.
    if (!active || text.empty())
        return;
    entrance.advance();
    draw_caption(game(), x, y, angle, *this, entrance.alpha, entrance.zoom);
}

} // namespace qx3
