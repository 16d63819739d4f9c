#pragma once
// Leaving a stage's start screen: the playing screen, the teammates, the skills, and on the
// first attempt a camera preview of the bosses, the finish and the hero before play.

namespace qx3 {

class Game;
class controller_game;

// The pan and the hold of each preview.
inline constexpr int preview_pan = 30;
inline constexpr int preview_hold = 60;

void sc_start(Game& g);
// The preview chain's frame timers of the level controller (finish, hero, end).
void sc_preview_chain(controller_game& self, int timer);

} // namespace qx3
