#pragma once
// Saved numbers are outside input: each is taken to a whole number and held to its range
// when it is read.

#include "engine/ini_file.h"

#include <string_view>

namespace qx3 {

// The nearest whole number to the saved value (a half to the even one), held to [lo, hi].
int read_whole(const IniFile& f, std::string_view section, std::string_view key, int fallback,
               int lo, int hi);

// The largest count of anything the game keeps: far beyond what play can reach, and far from
// overflowing when added to.
inline constexpr int count_max = 1'000'000'000;

} // namespace qx3
