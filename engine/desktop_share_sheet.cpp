/*
 * Shares by copying the text, with any link after a space, to the clipboard; a failure is only
 * logged.
 */
#include "engine/services.h"

#include <SDL.h>

#include <iostream>

namespace qx3 {

void DesktopShareSheet::share(const std::string& text, const std::string& link)
{
    const std::string shared = link.empty() ? text : text + ' ' + link;
    if (SDL_SetClipboardText(shared.c_str()) != 0)
        std::cerr << "share: the clipboard took nothing: " << SDL_GetError() << '\n';
}

} // namespace qx3
