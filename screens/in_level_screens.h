#pragma once
// The screens of a level: start, playing, pause, the weapon chooser and the tutorial hints.

namespace qx3 {

class Game;

// Stand-in: the fight picture at a screen position on the playing screen.
void st_ui_fight_pic_create(Game& g, double x, double y);

} // namespace qx3
