#pragma once
// Stand-ins for what a mode start and the finish ask of the screens' services and of the
// blood marks: the analytics log and the clearing of the kept marks. Each keeps its real
// name and arguments and notes its call in the hook log until its real routine takes its
// place.

#include <string>

namespace qx3 {

class Game;

void sc_analitics_log(Game& g, const std::string& action);
void sc_mark_ini_clear(Game& g);

} // namespace qx3
