#pragma once
// The weighted pick of the decoration painting.

#include "engine/random.h"

#include <span>
#include <utility>

namespace qx3 {

// The value a draw r picks: the first pair whose running total of weights reaches r.
template <class T> const T& sc_choose_count_at(std::span<const std::pair<T, int>> pairs, int r)
{
    int total = 0;
    for (const auto& p : pairs) {
        total += p.second;
        if (total >= r)
            return p.first;
    }
    return pairs.back().first;
}

// Draws r from 0 to the sum of the weights, both ends included, so the first pair also wins
// r = 0: it has its weight plus one chance in the sum plus one.
template <class T> T sc_choose_count(Random& random, std::span<const std::pair<T, int>> pairs)
{
    int sum = 0;
    for (const auto& p : pairs)
        sum += p.second;
    return sc_choose_count_at(pairs, random.irange(0, sum));
}

} // namespace qx3
