#pragma once
// The skill table `ds_art`: passive arts and active skills, with their prices.

#include "core/catalogue.h"
#include "core/codes.h"
#include "engine/instance.h"

#include <string>

namespace qx3 {

class Game;

// One art: its class and type, its icon and card backdrop, its price and the parameters of its
// type (`timer` and `reload` in seconds, `none` for an instant skill).
struct ArtEntry {
    int art_class = art_passive;
    int _type = art_empty;
    int rank = 1;
    std::string cost_cfg = "cfg1";
    int cost = 0;
    int cost_type = money_crystal;
    std::string skin;  // the icon
    int skin_back = 0; // a frame of `s_art_bg`
    std::string about; // the caption key
    double damage = 0, boost = 0, regen = 0, shield = 0;
    int count = 0;
    int timer = none, reload = 0;
};

using ArtTable = Catalogue<ArtEntry>;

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
