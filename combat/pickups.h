#pragma once
// Pickups and drops.

#include "world/entity.h"

#include <string>

namespace qx3 {

// The coins and crystals still lying in the level, banked at the finish.
void sc_money_bank(Game& g);
// Gives a weapon pickup what it holds (`item_name`): a weapon key, `random` for one of its
// own choosing, or empty for none.
void sc_item_name_set(Instance& pickup, const std::string& item_name);
// A dropped body thrown upward, fastest straight up.
void sc_drop_speed(Entity& self);
// What a dead fighter leaves as meat: chunks, pieces of gore for the hero, a boss and any
// fighter in the arena, a burst of blood and a crash.
void sc_drop_meat(Entity& self);
// The meat chunks (`obj_meat`) thrown up from a dead fighter in its blood colour, while
// fewer than 16 lie in the level.
void sc_drop_meat_chunks(Entity& self, Color blood);
// A corpse wearing its cap instead of meat; its cap and its weapon as falling debris; the
// drop skill's item and, in a stage, money.
void sc_drop_body(Entity& self);
void sc_cap(Entity& self);
void sc_drop_weapon(Entity& self);
void sc_kill_drop(Entity& self);
void sc_drop_money(Entity& self);

} // namespace qx3
