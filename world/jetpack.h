#pragma once
// The hero's jetpack: charge, firing state and the swing of its exhaust hue.

#include "engine/random.h"

#include <array>
#include <string>

namespace qx3 {

struct JetpackRecord {
    std::string name; // the jetpack art owned; empty is none
    bool active = false;
    double charge = 0;
    double charge_def = 0;
    double charge_regen = 1;
    std::string skin; // sprite of the jetpack worn; empty is none
    double color = 0;
    std::array<int, 2> color_range{0, 128};
    int color_sign = 1;
    std::array<std::string, 2> sound{"snd_jetpack_1", "snd_jetpack_2"};
    std::array<int, 2> sound_duration{8, 24};
    int sound_timer = 0;
};

class actor;
void sc_jetpack_actor_set(actor& self);

} // namespace qx3
