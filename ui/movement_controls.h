#pragma once
// The controls that move the hero: left, right and jump. Each writes its held and pressed
// flags into the hero in its own step while it is on, and clears them when it is destroyed;
// while it is off the hero keeps the values it last wrote.

#include "ui/control.h"
#include "world/entity.h"

namespace qx3 {

using HeroFlag = bool Entity::*;

// Writes the hero's flags, or does nothing while there is no hero.
void sc_control_hero_flags(control& self, HeroFlag held, HeroFlag down, bool on, bool on_down);

template <HeroFlag Held, HeroFlag Down> class hero_control : public control {
public:
    void on_step() override
    {
        control::on_step();
        if (active)
            sc_control_hero_flags(*this, Held, Down, pressed, pressed_down);
    }
    void on_destroy() override
    {
        control::on_destroy();
        sc_control_hero_flags(*this, Held, Down, false, false);
    }
};

class control_jump : public hero_control<&Entity::_control_jump, &Entity::_control_jump_down> {
public:
    QX3_KIND(control_jump, control)
    void on_create() override;
};

class control_left : public hero_control<&Entity::_control_left, &Entity::_control_left_down> {
public:
    QX3_KIND(control_left, control)
    void on_create() override;
};

class control_right : public hero_control<&Entity::_control_right, &Entity::_control_right_down> {
public:
    QX3_KIND(control_right, control)
    void on_create() override;
    void on_draw_gui() override { draw_picture(true, true); }
};

} // namespace qx3
