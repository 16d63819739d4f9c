/*
 * Turns raw 64-bit draws into numbers within a range, and keeps the seed so that a freshly seeded
 * run can be repeated.
 */
#include "engine/random.h"

#include <chrono>

namespace qx3 {

void Random::reseed(std::uint64_t seed)
{
    seed_ = seed;
    engine_.seed(seed);
}

void Random::reseed_fresh()
{
    std::random_device device;
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    reseed((static_cast<std::uint64_t>(device()) << 32) ^ now);
}

std::uint64_t Random::next()
{
    return engine_();
}

int Random::irange(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    // Counted in 64 bits, since b - a can overflow an int; 3 to 7 gives a span of 5.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t v = next();
    while (v >= limit)
        v = next();
    return static_cast<int>(a + static_cast<std::int64_t>(v % span));
}

double Random::range(double a, double b)
{
    // The top 53 bits, as many as a double holds exactly, are scaled to a unit from 0 to just
    // under 1.
    const double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
    return a + (b - a) * unit;
}

} // namespace qx3
