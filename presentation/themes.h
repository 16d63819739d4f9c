#pragma once
// Dressing a level in its theme, and the parallax that follows the camera.

#include <string>

namespace qx3 {

class Game;

// Stand-ins: the level's dressing, its parallax for a theme, and the parallax's end step.
void sc_world(Game& g);
void sc_parallax_set(Game& g, const std::string& weather);
void sc_parallax_math(Game& g);

} // namespace qx3
