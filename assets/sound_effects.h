#pragma once
// The game's sound effects, each a short set of layered tones: a pitched body, filtered
// noise for impact and texture, a sweep where things fly or fall.

#include "assets/synth.h"

#include <string>
#include <vector>

namespace qx3 {

// Effects of one family stand at one loudness, so no click is louder than a shot.
enum class Family { click, step, shot, blast, pickup };

struct Echo {
    double delay = 0, feedback = 0, mix = 0;
};

struct Effect {
    Effect(std::string n, Family f, std::vector<Tone> l, Echo e = {})
        : name(std::move(n)), family(f), layers(std::move(l)), echo(e)
    {
    }

    std::string name;
    Family family = Family::click;
    std::vector<Tone> layers;
    Echo echo;
};

std::vector<Effect> game_effects();

// The effect's samples, its family's loudness and headroom given.
Buffer render_effect(const Effect& effect);
// The length of what render_effect answers, without rendering it.
long effect_length(const Effect& effect);

} // namespace qx3
