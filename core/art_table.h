#pragma once
// The skill table `ds_art`: passive arts and active skills, with their prices.

#include "core/catalogue.h"
#include "core/codes.h"
#include "engine/instance.h"

#include <string>
#include <vector>

namespace qx3 {

class Game;
class IniFile;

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
    double boost_weapon = 0, boost_speed = 0; // the speed skill's shares, in percent
    double distance = 0, distance_max = 0;    // the saw's reach
    int weapon = weapon_none;                 // the weapon type a boost favours
    std::string item;                         // a drop's kind, or the jetpack worn
    std::string particle;                     // the saw's effect
    int count = 0, chance = 0;
    int timer = none, reload = 0;
};

// The table, the current stage level's skill slots (`slot` of them once chosen) and the saw
// art last applied, whose blast and ring the saw skill makes.
struct ArtTable : Catalogue<ArtEntry> {
    std::vector<std::string> slot_list;
    static constexpr int slot = 2;
    std::string saw_select;
};

// Builds the table with its prices and the owned arts: the three every player starts with and
// those the data file lists.
void sc_art_config(Game& g);
// Owns the art and every lower rank of its class and type, each once, and writes the list into
// the open data file `f`.
void sc_buy_skill(Game& g, const std::string& art, IniFile& f);

// The saw art's blast: its damage, its reach, and the share of the reach dealt in full.
struct SawArt {
    double damage = 0;
    double distance = 0;
    double distance_max = 0;
};
// The saw art last applied, the entry named by `saw_select` (the first saw before any).
SawArt sc_art_saw(const Game& g);

} // namespace qx3
