#pragma once
// The teammates' table `ds_team`.

namespace qx3 {

class Game;

// Stand-in: builds the table at its place in the boot order.
void sc_team_config(Game& g);

} // namespace qx3
