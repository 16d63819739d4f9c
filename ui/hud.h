#pragma once
// The HUD: bars, goal pointers, counters, money, skill icons and weapon cards.

namespace qx3 {

class Game;
class Instance;

// Stand-ins: the level's bars and the hero's pointer, in the end-of-world pass; the counter
// in a closed finish's message bubble.
void sc_draw_bar_controller(Game& g);
void sc_draw_cursor(Instance& hero);
void sc_draw_finish_count(Game& g, double x, double y, double alpha);

} // namespace qx3
