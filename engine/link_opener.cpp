#include "engine/services.h"

#include <SDL.h>

#include <iostream>

namespace qx3 {

bool web_address(const std::string& address)
{
    for (std::string_view scheme : {"http://", "https://"})
        if (address.size() > scheme.size() && address.starts_with(scheme))
            return true;
    return false;
}

// SDL hands the address to the desktop's opener as one argument, never through a shell.
void DesktopLinkOpener::open(const std::string& address)
{
    if (!web_address(address)) {
        std::cerr << "link: not a web address, not opened: " << address << '\n';
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0)
        std::cerr << "link: the browser did not open " << address << ": " << SDL_GetError() << '\n';
}

} // namespace qx3
