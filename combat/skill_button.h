#pragma once
// What the skill button holds: the active skill with its duration, recharge and running
// state, and the measures of the skills applied to the hero. The button on the playing
// screen carries this record; the skills reach it from below the screens through its kind.

#include "engine/instance.h"

#include <string>

namespace qx3 {

class Game;

struct SkillButton {
    virtual ~SkillButton() = default;

    std::string skill_name; // a key of `ds_art`; empty is none
    int skill_type = none;
    int skill_timer = none; // steps; `none` for an instant skill
    int skill_reload = 0;
    int _skill_reload = 0;
    int _skill_timer = 0;
    bool skill_active = false;

    double quad_damage = 1;
    std::string saw_particle;
    double boost_weapon = 1, boost_speed = 1;
    // The hero the running skill started on, and his damage power before quad damage.
    Id save_hero = none;
    double save = 1;
};

// A skill applied to the hero readies the button: the first one gives it its key, type,
// duration (`none` for an instant skill) and recharge, in seconds; any one leaves it ready,
// not running, with a full charge, whatever it was doing.
void sc_control_skill_ready(SkillButton& self, int fps, const std::string& name, int type,
                            int timer, int reload);
// The level's skill button, none outside a level's playing screen.
SkillButton* sc_skill_button(Game& g);

} // namespace qx3
