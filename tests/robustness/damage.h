#pragma once
// Seeded damage to a file's text, the ways a file is hurt in the wild or by a curious player:
// cut short, bytes flipped, lines lost or doubled, a value swapped for text or for a number
// no field expects, sections emptied, garbage written over it. The same seed always does
// the same damage, so a failing case can be replayed.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx3::test {

// The files the game ships in its rooms folder with that extension (".tmj"), by name.
std::vector<std::filesystem::path> shipped_files(const std::string& extension);
std::string file_text(const std::filesystem::path& path);
std::vector<std::string> lines_of(const std::string& text);

// The file cut at every `stride` bytes, shortest first.
std::vector<std::string> truncations(const std::string& text, size_t stride);

// One damaged copy of the text per seed, each damaged in one or a few of the ways above.
std::string damaged(const std::string& text, std::uint64_t seed);

// One damaged copy of a JSON text that stays JSON: a value somewhere in it swapped for a
// wrong one, a field removed, or a list emptied.
std::string damaged_json(const std::string& text, std::uint64_t seed);

// The values that replace a number in damage: text, empty, huge, negative, not a number.
const std::vector<std::string>& wrong_values();
// A wrong value as a map would hold it: itself when it is JSON, else as a text.
nlohmann::json as_json(const std::string& value);

} // namespace qx3::test
