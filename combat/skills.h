#pragma once
// Skills: passive arts, the running skill's phases and the stage's two skill slots.

#include "world/entity.h"

#include <string>

namespace qx3 {

// Stand-ins: the speed skill, and a running skill's phases (`cmd_start`, `cmd_update`,
// `cmd_stop`) on the hero, whose log names the phase.
void sc_art_speed(Entity& self, int command);
void sc_art_skill_math(int command, Entity& target);
// Stand-in: the stage's skill slots (cmd_set loads or rolls them and shows the start screen,
// cmd_save keeps them for the stage). Today cmd_set only shows the start screen and its roll.
void sc_art_slot(Game& g, int command);
// Stand-in: rolls the stage's skill slots anew, for the start screen's re-roll.
void sc_art_slot_list(Game& g);
// Stand-in: a picked-up art applied to the hero; of the arts only the double jump takes
// effect yet.
void sc_art_select(Entity& self, const std::string& art);
// A free respawn spent.
void sc_art_free_respawn(Game& g);

} // namespace qx3
