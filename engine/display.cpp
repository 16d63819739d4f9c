/*
 * Fits the logical screen to the display's shape by growing one side of the port.
 */
#include "engine/display.h"

#include "engine/maths.h"

namespace qx3 {

ScreenSize fit_screen(ScreenSize port, ScreenSize display)
{
    if (port.width <= 0 || port.height <= 0 || display.width <= 0 || display.height <= 0)
        return port;
    const double v = static_cast<double>(port.width) / port.height;
    const double d = static_cast<double>(display.width) / display.height;
    // A 320x240 port on 1280x720 has v 1.33 and d 1.78, so the width becomes 427.
    if (v <= d)
        return {round_even_int(port.height * d), port.height};
    return {port.width, round_even_int(port.width / d)};
}

} // namespace qx3
