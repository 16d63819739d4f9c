#pragma once
// Every sound effect is played through here.

#include "engine/instance.h"

#include <initializer_list>
#include <string_view>

namespace qx3 {

class Game;

// Stand-in: plays one sound, or one picked at random from a list, at the effect volume; from
// a source, it is positioned there and fades with the distance from the view. An empty name
// (`none`) plays nothing.
void sc_sound(Game& g, std::initializer_list<std::string_view> sounds,
              const Instance* source = nullptr);

} // namespace qx3
