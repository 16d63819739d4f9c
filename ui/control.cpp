#include "ui/control.h"

#include "core/game.h"

namespace qx3 {

void control::on_create()
{
    button::on_create();
    button_timer = 0;
    multi_touch = 3;
    path_speed = 0;
    sound.clear();
    active = false;
}

void control::on_draw_gui()
{
    draw_picture(false, true);
}

void control::draw_picture(bool mirrored, bool faint_unpressed) const
{
    const Game& g = game();
    if (!active || !g.ds_setting.ui)
        return;
    const double a = faint_unpressed && !pressed ? 0.4 : 1;
    const double s = _visual_scale;
    world().draw.sprite(sprite, frame, x, y, mirrored ? -s : s, s, 0, c_white, a);
}

void control_map::on_create()
{
    control::on_create();
    key = vk::shift;
    visual_scale = 0.8;
    sound = "snd_click_1";
    sprite = world().sprites.find("s_control_map");
}

void control_weapon_open::on_create()
{
    control::on_create();
    key = vk::enter;
    visual_scale = 0.65;
    sound = "snd_click_1";
    sprite = world().sprites.find("s_control_weapon");
}

} // namespace qx3
