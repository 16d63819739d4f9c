#include "ui/movement_controls.h"

#include "core/game.h"

namespace qx3 {

void control_jump::on_create()
{
    control::on_create();
    key = 38;
    visual_scale = 0.9;
    sprite = world().sprites.find("s_control_jump");
}

void control_left::on_create()
{
    control::on_create();
    key = 37;
    visual_scale = 0.75;
    sprite = world().sprites.find("s_control_move");
}

void control_right::on_create()
{
    control::on_create();
    key = 39;
    visual_scale = 0.65;
    sprite = world().sprites.find("s_control_move");
}

} // namespace qx3
