#pragma once
// The world's state at the end of a run as one JSON document, for tests and for reviewing
// a level: the room, the step count, the run's globals and every instance.

#include <string>

namespace qx3 {

class Game;

bool write_dump(const Game& game, const std::string& path, std::string* error);

} // namespace qx3
