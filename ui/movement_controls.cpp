/*
 * Sets up the keys and pictures of the move and jump controls, and passes their state to the first
 * hero in the room.
 */
#include "ui/movement_controls.h"

#include "core/game.h"
#include "world/actor.h"

namespace qx3 {

void sc_control_hero_flags(control& self, HeroFlag held, HeroFlag down, bool on, bool on_down)
{
    auto* hero = self.world().first<actor>();
    if (!hero)
        return;
    // The two member pointers choose the flags, so one routine serves left, right and jump.
    hero->*held = on;
    hero->*down = on_down;
}

void control_jump::on_create()
{
    control::on_create();
    key = vk::up;
    visual_scale = 0.9;
    sprite = world().sprites.find("s_control_jump");
}

void control_left::on_create()
{
    control::on_create();
    key = vk::left;
    visual_scale = 0.75;
    sprite = world().sprites.find("s_control_move");
}

void control_right::on_create()
{
    control::on_create();
    key = vk::right;
    visual_scale = 0.65;
    sprite = world().sprites.find("s_control_move");
}

} // namespace qx3
