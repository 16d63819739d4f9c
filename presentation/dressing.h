#pragma once
// A level room's dressing at its start: the decoration placeholders become varied plants,
// vines, tufts, lava and rail ends, the wall and grass tiles are varied, and every layer
// takes its depth by name.

namespace qx3 {

class Game;

void sc_world(Game& g);

// Each dressing step on its own, in the order sc_world runs them.
void sc_stick_top_paint(Game& g);
void sc_lava_static_paint(Game& g);
void sc_grass_1_paint(Game& g);
void sc_green_paint(Game& g);
void sc_liana_paint(Game& g);
void sc_rail_paint(Game& g);
void sc_tile_random(Game& g);

} // namespace qx3
