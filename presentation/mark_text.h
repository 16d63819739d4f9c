#pragma once
// The blood marks' lists and grids as texts of the temporary file: whole numbers separated
// by commas. A text that is not such a list, or holds a number that is not whole or does not
// fit, reads as nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx3 {

std::string sc_mark_text_write(const std::vector<std::int64_t>& numbers);
std::optional<std::vector<std::int64_t>> sc_mark_text_read(std::string_view text);

} // namespace qx3
