#include "ui/generic_stickers.h"

#include "core/game.h"

namespace qx3 {

namespace {

void draw_sprite(const Instance& self, const SpriteDraw& d)
{
    if (self.world().renderer && d.sprite != no_sprite)
        self.world().renderer->sprite(d);
}

double random_tilt(Instance& self)
{
    return self.world().random.range(-5, 5);
}

} // namespace

void st_ui_color::on_create()
{
    alpha = 0;
}

void st_ui_color::on_draw_gui() {}

void st_ui_background::on_create()
{
    alpha = 0;
}

void st_ui_background::on_draw_gui()
{
    if (!active || index == no_sprite)
        return;
    draw_sprite(*this, {index, frame, x, y, scale, scale, angle, color, alpha});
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
    if (band == no_sprite)
        return;
    const double stretch = game().sW / static_cast<double>(world().sprites[band].width);
    draw_sprite(*this, {band, 0, 0, 0, stretch, 1, 0, c_white, alpha});
}

void st_ui_misc_menu::on_draw_gui() {}

void st_ui_text_static::on_draw_gui() {}

void st_ui_pic::on_create()
{
    angle = random_tilt(*this);
    frame_speed = 0;
}

void st_ui_pic::on_draw_gui()
{
    if (!active)
        return;
    entrance.advance();
    const double s = scale * entrance.zoom;
    draw_sprite(*this, {sprite, frame, x, y, s, s, angle, c_white, entrance.alpha});
}

void st_ui_text_sticker::on_create()
{
    angle = random_tilt(*this);
}

void st_ui_text_sticker::on_draw_gui()
{
    if (!active || text.empty())
        return;
    entrance.advance();
}

} // namespace qx3
