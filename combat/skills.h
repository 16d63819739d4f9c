#pragma once
// Skills: applying an art to the hero, the running skill's phases, the speed skill's
// rescaled movement, and the stage's two skill slots, rolled, kept for the stage level and
// stepped down as free respawns are spent.

#include "combat/skill_button.h"

#include <array>
#include <string>

namespace qx3 {

class Entity;
class actor;

// The hero's movement constants as the speed skill found them: the 22 it scales or raises to
// a power, then the two hold times it divides.
struct MovementSave {
    std::array<double, 22> scaled{};
    std::array<int, 2> held{};
};

// Applies the art of that key to the hero, by its class and type; an unknown key does nothing.
void sc_art_select(Entity& self, const std::string& art);
// A running skill's phase (`cmd_start`, `cmd_update`, `cmd_stop`) on the hero, run as the
// button. A stop acts only on the hero its start acted on, so a hero who came back mid-skill
// keeps his own values.
void sc_art_skill_math(SkillButton& self, int phase, actor& target);
// `cmd_save` keeps the hero's movement constants, `cmd_load` puts them back.
void sc_art_speed(actor& self, int command);
// Scales the hero's movement as if time ran p times faster.
void sc_art_speed_add(actor& self, double p);

// Rolls the stage level's slots from the owned arts, the hero's own and stage 1's offers.
void sc_art_slot_list(Game& g);
// `cmd_set` loads the stage's kept slots (or rolls new ones) and shows the start screen;
// `cmd_save` keeps them for the stage; `cmd_clear` empties and forgets them.
void sc_art_slot(Game& g, int command);
// A free respawn spent: the slot that gave it steps down a rank, to `empty` after the last.
void sc_art_free_respawn(Game& g);

} // namespace qx3
