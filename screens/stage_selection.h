#pragma once
// The stage screen, the challenge list and the stage-complete screen.

namespace qx3 {

class Game;

// Stand-ins: build the stage screen and the challenge list; today each holds only its back
// button to the mode choice.
void sc_ui_mode_stage(Game& g);
void sc_ui_mode_challenge(Game& g);
// Stand-in: builds the stage-complete screen; today only its way on to the stage screen.
void sc_ui_complete_stage(Game& g);

} // namespace qx3
