#pragma once
// Seeded damage to a file's text, the ways a file is hurt in the wild or by a curious player:
// cut short, bytes flipped, lines lost or doubled, a value swapped for text or for a number
// no field expects, sections emptied, garbage written over it. The same seed always does
// the same damage, so a failing case can be replayed.

#include <cstdint>
#include <string>
#include <vector>

namespace qx3::test {

// The file cut at every `stride` bytes, shortest first.
std::vector<std::string> truncations(const std::string& text, size_t stride);

// One damaged copy of the text per seed, each damaged in one or a few of the ways above.
std::string damaged(const std::string& text, std::uint64_t seed);

// The values that replace a number in damage: text, empty, huge, negative, not a number.
const std::vector<std::string>& wrong_values();

} // namespace qx3::test
