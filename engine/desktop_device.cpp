#include "engine/services.h"

#include <SDL.h>

#include <cctype>

namespace qx3 {
namespace {

struct Locale {
    std::string language = "en", region;
};

// The system's first preferred locale, as SDL reads it from the desktop's settings; SDL
// needs no start-up for this, so it serves before the window opens and in headless runs.
Locale preferred_locale()
{
    Locale out;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list)
        return out;
    if (list[0].language) {
        out.language = list[0].language;
        out.region = list[0].country ? list[0].country : "";
    }
    SDL_free(list);
    for (char& c : out.language)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : out.region)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string DesktopDevice::language() const
{
    return preferred_locale().language;
}

std::string DesktopDevice::region() const
{
    return preferred_locale().region;
}

} // namespace qx3
