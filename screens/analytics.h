#pragma once
// The game's analytics events.

#include <string>

namespace qx3 {

class Game;

// Stand-in: logs a mode's action ("start", "finish", ...) to analytics.
void sc_analitics_log(Game& g, const std::string& action);

} // namespace qx3
