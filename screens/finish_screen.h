#pragma once
// The finish screen: a won level's result and the way on.

namespace qx3 {

class Game;

// Stand-in: builds and shows the finish screen.
void sc_ui_finish(Game& g);

} // namespace qx3
