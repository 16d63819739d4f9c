#pragma once
// The calls into routines still to come: each stand-in writes its name here while a test
// asks for it, where its call leaves nothing else to see.

#include <string_view>

namespace qx3 {

class Game;

void hook_note(Game& g, std::string_view name);

} // namespace qx3
