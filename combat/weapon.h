#pragma once
// Equipping fighters with weapons of the weapon table: the one way a shooter's weapon
// changes, the hero's start weapon, whether a fighter switches to a weapon pickup, and the
// arena's weapons dealt to its pickups.

#include "world/entity.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx3 {

// Copies the entry of `weapon` (`unarmed`, or a key the table lacks, copies `_default`) into
// the shooter's held-weapon fields with the boosts in effect for its type; a fresh weapon is
// ready after half a reload. The hero who equips a weapon he owns makes it his saved choice,
// and every weapon he holds can be chosen again in this level.
void sc_weapon_param(Entity& self, std::string_view weapon);
// Equips the hero's start weapon for the mode being played.
void sc_weapon_actor(Entity& self);
// Whether a fighter touching a pickup of `weapon` switches to it: the hero as the automatic
// switch says (always when unarmed), any other fighter by comparing ranks, with a draw.
bool sc_weapon_decide(Entity& self, std::string_view weapon);
// In the arena, gives each random weapon pickup the challenge's weapon at its place.
void sc_weapon_arena(Game& g);
// The arena's deal: what each random weapon pickup is to hold, in instance order.
std::vector<std::pair<Id, std::string>> sc_weapon_arena_deal(Game& g);

} // namespace qx3
