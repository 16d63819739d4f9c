/*
 * Reads a number and clamps it while it is still a double, so a huge saved value cannot overflow
 * the conversion to int: with bounds 0 and 100, 3e12 gives 100 and 2.5 gives 2.
 */
#include "core/saved_value.h"

#include "engine/maths.h"

#include <algorithm>

namespace qx3 {

int read_whole(const IniFile& f, std::string_view section, std::string_view key, int fallback,
               int lo, int hi)
{
    const double v = f.read_real(section, key, fallback);
    return round_even_int(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

} // namespace qx3
