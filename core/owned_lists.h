#pragma once
// What the player owns and has equipped: the owned lists of heroes, weapons, skills and
// teammates and the equipped hero and weapon, saved in the data file's "progress" section.

#include <string>

namespace qx3 {

class Game;
class IniFile;

// cmd_save writes, cmd_load reads the owned list of kind_actor, kind_weapon, kind_art or
// kind_team. Reading keeps the seed keys and adds, in order, every saved key that the table
// has and the list lacks.
void sc_ini_list(Game& g, int action, int kind);
// Writes the owned list of a kind into a data file already open.
void sc_ini_list_save(Game& g, IniFile& f, int kind);
// Equips a key of kind_actor or kind_weapon and saves it.
void sc_ini_save(Game& g, int kind, const std::string& key);
// Reads the equipped key; one that names nothing owned gives the first owned key.
void sc_ini_load(Game& g, int kind);

} // namespace qx3
