#pragma once
// The intro: the tutorial run, its controller and its endless waves.

namespace qx3 {

class Game;

// Stand-ins: the intro's own controller, and whether its intro has been won.
void controller_intro_create(Game& g);
bool sc_intro_win(Game& g);
// Stand-in: the intro's opening phase runs (the hero holds no weapon yet); false outside it.
bool sc_intro_ambient(Game& g);

} // namespace qx3
