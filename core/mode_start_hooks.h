#pragma once
// What a mode start asks of other corners of the game: the analytics log, the kept blood
// marks and the progress section of the data file. Each answers here as a quiet hook until
// its own code takes its place.

#include <string>

namespace qx3 {

class Game;

void sc_analitics_log(Game& g, const std::string& action);
void sc_mark_ini_clear(Game& g);
// Writes one real of the data file's "progress" section.
void sc_progress_write(Game& g, const std::string& key, double value);

} // namespace qx3
