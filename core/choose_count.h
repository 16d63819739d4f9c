#pragma once
// The weighted pick of the decoration painting.

#include "engine/random.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace qx3 {

// The value a draw r picks: the first pair whose running total of weights reaches r. The
// pairs are not empty.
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
// r = 0: it has its weight plus one chance in the sum plus one. Nothing is picked from an
// empty list, from a negative weight or from weights that give nothing a chance.
template <class T>
std::optional<T> sc_choose_count(Random& random, std::span<const std::pair<T, int>> pairs)
{
    const bool negative =
        std::any_of(pairs.begin(), pairs.end(), [](const auto& p) { return p.second < 0; });
    int sum = 0;
    for (const auto& p : pairs)
        sum += p.second;
    if (negative || sum <= 0)
        return std::nullopt;
    return sc_choose_count_at(pairs, random.irange(0, sum));
}

} // namespace qx3
