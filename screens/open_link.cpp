/*
 * Hands an address to the device's link service only after `web_address` accepts it; a refusal
 * goes to the error stream.
 */
#include "screens/open_link.h"

#include "core/game.h"

namespace qx3 {

void sc_open_link(Game& g, const std::string& address)
{
    if (address.empty())
        return;
    if (!web_address(address)) {
        *g.errors << "link: not an http or https address, not opened: " << address << '\n';
        return;
    }
    g.links->open(address);
}

} // namespace qx3
