#pragma once
// The controls that move the hero: left, right and jump. Each writes its held and pressed
// flags into the hero in its own step while it is on, and clears them in its first step off
// and when it is destroyed, so a hold never outlasts the playing screen.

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
        if (active || was_on_)
            sc_control_hero_flags(*this, Held, Down, active && pressed, active && pressed_down);
        was_on_ = active;
    }
    void on_destroy() override
    {
        control::on_destroy();
        sc_control_hero_flags(*this, Held, Down, false, false);
    }

private:
    bool was_on_ = false;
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
