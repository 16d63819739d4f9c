#pragma once
// The hero's death outside the arena, handled by the level controller a while after he
// died: a respawn, the death screen, or a restart of a speedrun without a respawn point.

namespace qx3 {

class controller_game;

void sc_level_crash(controller_game& self);

} // namespace qx3
