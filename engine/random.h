#pragma once
// The run's one random generator. It is seeded afresh at boot, or from a given seed so a
// run can be repeated exactly; its own distributions keep a seed's draws the same on every
// standard library.

#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace qx3 {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    void reseed_fresh();
    std::uint64_t seed() const { return seed_; }

    // A whole number from a to b, both ends included, in either order.
    int irange(int a, int b);
    // A real number in [a, b).
    double range(double a, double b);
    // A real in [0, n).
    double real(double n) { return range(0, n); }

    template <class T> T choose(std::initializer_list<T> values)
    {
        return *(values.begin() + irange(0, static_cast<int>(values.size()) - 1));
    }
    template <class T> const T& pick(std::span<const T> values)
    {
        return values[static_cast<size_t>(irange(0, static_cast<int>(values.size()) - 1))];
    }
    template <class T> void shuffle(std::vector<T>& list)
    {
        for (size_t i = list.size(); i > 1; --i)
            std::swap(list[i - 1], list[static_cast<size_t>(irange(0, static_cast<int>(i) - 1))]);
    }

private:
    std::uint64_t next();

    std::mt19937_64 engine_;
    std::uint64_t seed_ = 1;
};

} // namespace qx3
