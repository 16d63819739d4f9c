#pragma once
// The passing pictures of a level's playing screen, and the registration of the level's
// screens for the controls and skills below them.

namespace qx3 {

class Game;

// Stand-in: the fight picture at a screen position on the playing screen.
void st_ui_fight_pic_create(Game& g, double x, double y);

} // namespace qx3
