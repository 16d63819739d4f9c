#pragma once
// The finish of a level that holds no finish object: once the win has held long enough, the
// hero's next safe step finishes it. The hero sits below the level, so the level registers
// both halves once, before main; with nothing registered no level finishes this way.

namespace qx3 {

class Game;

struct LevelFinish {
    // The win condition has held for its whole count.
    bool (*win_held)(Game&) = nullptr;
    // Wins the level.
    void (*finish)(Game&) = nullptr;
};

bool register_level_finish(const LevelFinish& finish);
// Finishes the level when the win has held long enough and the level is not won yet.
void sc_level_finish_on_safe_spot(Game& g);

} // namespace qx3
