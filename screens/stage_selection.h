#pragma once
// The stage screen, the challenge list and the stage-complete screen.

namespace qx3 {

class Game;

// The stage screen: the arrows that choose the stage, its label and map, play and the shops.
void sc_ui_mode_stage(Game& g);
// The challenge list: a row of cards, play, the preview and unlock buttons, the leaderboard
// and the hero shop; it opens on the current challenge.
void sc_ui_mode_challenge(Game& g);
// The stage-complete screen: the stage's number and kills, the hero, next and share.
void sc_ui_complete_stage(Game& g);

} // namespace qx3
