#pragma once
// What the picture tools share: a world of the game's pictures in an empty room of its own,
// and one frame of it drawn headless and written as a PNG.

#include "engine/world.h"

#include <string>

namespace qx3 {

// Gives the world the game's sprites and enters an empty room of that name.
void enter_picture_room(World& w, const std::string& room);
// Draws one step of the world at its screen size and writes the frame to `file`; false, said
// on the error stream under the tool's name, when it cannot be written.
bool save_one_frame(World& w, const std::string& tool, const std::string& file);

} // namespace qx3
