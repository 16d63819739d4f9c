#pragma once
// Every sound effect is played through here.

#include "engine/instance.h"

#include <initializer_list>
#include <string_view>

namespace qx3 {

class Game;

// The priority of effects; the music keeps a channel of its own.
inline constexpr int sound_priority = 10;

// Plays one sound, or one picked at random from a list, at the effect volume; from a
// source, its loudness falls with the distance from the view centre: full within half a
// view width, silent from one. An empty name (`none`) plays nothing, and neither does a
// sound that would be silent.
void sc_sound(Game& g, std::initializer_list<std::string_view> sounds,
              const Instance* source = nullptr);

// The share of the effect volume a sound at this source keeps.
double sc_sound_distance(const Game& g, const Instance& source);

} // namespace qx3
