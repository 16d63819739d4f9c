#pragma once
// The skill table `ds_art`: passive arts and active skills, with their prices.

namespace qx3 {

class Game;

// Stand-in: builds the table at its place in the boot order.
void sc_art_config(Game& g);

// The saw art's blast: its damage, its reach, and the share of the reach dealt in full.
struct SawArt {
    double damage = 0;
    double distance = 0;
    double distance_max = 0;
};
// Stand-in: the saw art last applied, the entry named by `saw_select`.
SawArt sc_art_saw(const Game& g);

} // namespace qx3
