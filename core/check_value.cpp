/*
 * Mixes a number's hundredths into a repeatable whole number from 0 to 9999990, so the -1 for
 * unusable input never matches a real result.
 */
#include "core/check_value.h"

#include "engine/maths.h"

#include <cmath>
#include <cstdint>

namespace qx3 {

double sc_encrypt(double value)
{
    // The limit keeps the hundredths within 1e14, which fits the 64-bit integer.
    if (!std::isfinite(value) || std::fabs(value) > 1e12)
        return -1;
    const auto hundredths = static_cast<std::int64_t>(round_even(value * 100));
    const auto mixed = static_cast<std::uint64_t>(hundredths) * 2654435761u + 40503u;
    return static_cast<double>(mixed % 9999991u);
}

} // namespace qx3
