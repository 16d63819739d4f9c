#pragma once
// The hero's death outside the arena, handled by the level controller a while after he
// died: a respawn, the death screen, or a restart of a speedrun without a respawn point.

namespace qx3 {

class Game;
class controller_game;

// The death screen, built afresh at every showing.
void sc_crash_screen(Game& g);

void sc_level_crash(controller_game& self);

} // namespace qx3
