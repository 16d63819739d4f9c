#pragma once
// The secrets' table `ds_secret` and the secrets found, read from the data file.

namespace qx3 {

class Game;

// Stand-in: builds the table at its place in the boot order.
void sc_secret_config(Game& g);

} // namespace qx3
