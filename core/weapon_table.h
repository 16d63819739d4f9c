#pragma once
// The weapon and bullet tables `ds_weapon` and `ds_bullet`: every gun in the game, the
// hero's, a bot's, a creature's, a boss mount's, a launcher's or a turret's, and every kind of
// shot they fire. Built once at boot and never changed afterwards; a shooter copies its entry
// when it equips it, so firing never reads the table again.

#include "core/catalogue.h"
#include "core/codes.h"
#include "engine/instance.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qx3 {

class Game;

// The weapon key of an unarmed shooter: equipping it copies `_default`.
inline constexpr std::string_view unarmed{};

// [slowest, fastest] barrel turn in degrees per step.
using TurnRate = std::array<double, 2>;
inline constexpr TurnRate turn_slow{1.5, 7};
inline constexpr TurnRate turn_middle{2.25, 11};
inline constexpr TurnRate turn_fast{3, 15};
inline constexpr TurnRate turn_launcher{0.3, 15};

struct WeaponEntry {
    int _type = weapon_none;
    std::string name;   // on the weapon cards
    std::string skin;   // empty: held and fired, but not drawn
    double lenght = 64; // from the pivot to the muzzle
    bool player = true; // offered in the shop and as random pickups
    int rank = 0;       // 0 to 4, the strength class
    std::string cost_cfg = "cfg1";
    int cost = 0;
    int cost_type = money_gold;
    double vizor_distance = 192; // clamp of the lead-aim offset per axis
    double vizor_scale = 16;     // lead-aim factor on the target's last movement
    bool vizor_wall = true;      // aims only at what it sees, within its shooting distance
    std::string bullet;          // a key of `ds_bullet`, empty for none
    TurnRate rotate_add = turn_middle;
    std::array<double, 2> rotate_angle{30, 90}; // [near, far] aiming errors
    int reload = 0;                             // `none` for a beam
    std::array<int, 2> number{1, none}; // [shots per burst, steps between them]; beams [none, 0]
};

using WeaponTable = Catalogue<WeaponEntry>;

struct BulletEntry {
    std::string object;             // the kind of the projectile or beam made
    double damage = 0;              // of one hit; of one step of contact for a beam
    double damage_distance = 0;     // the outer blast radius of the kinds that burst
    std::vector<std::string> sound; // one is played at random; a beam's burns while it does
};

struct BulletTable {
    std::map<std::string, BulletEntry, std::less<>> entries;

    const BulletEntry* find(std::string_view key) const
    {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
};

// Builds `ds_bullet`, then `ds_weapon` with its prices, the owned weapons and the hero's
// chosen one from the data file.
void sc_weapon_config(Game& g);
void sc_bullet_config(Game& g);

// The entry a shooter holding `weapon` reads: `_default` for unarmed or a key the table lacks.
const WeaponEntry& sc_weapon_entry(const Game& g, std::string_view weapon);

} // namespace qx3
