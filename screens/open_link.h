#pragma once
// Opening the game's web links: only http and https addresses, through the device's link
// service, never through a shell.

#include <string>

namespace qx3 {

class Game;

// An empty address is no link and opens nothing; any other that is not a web address is
// refused with a message.
void sc_open_link(Game& g, const std::string& address);

} // namespace qx3
