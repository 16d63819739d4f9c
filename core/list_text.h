#pragma once
// A list of names kept as one text in the data file. Only the game reads it back: a text
// that is not such a list reads as empty, and an element that is damaged is left out.

#include <string>
#include <string_view>
#include <vector>

namespace qx3 {

std::string sc_list_write(const std::vector<std::string>& list);
std::vector<std::string> sc_list_read(std::string_view text);

} // namespace qx3
