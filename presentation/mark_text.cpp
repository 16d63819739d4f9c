/*
 * Writes whole numbers as a comma-separated text and reads such a text back strictly: one bad part
 * rejects the whole of it.
 */
#include "presentation/mark_text.h"

#include <charconv>

namespace qx3 {

std::string sc_mark_text_write(const std::vector<std::int64_t>& numbers)
{
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            out += ',';
        out += std::to_string(numbers[i]);
    }
    return out;
}

std::optional<std::vector<std::int64_t>> sc_mark_text_read(std::string_view text)
{
    std::vector<std::int64_t> numbers;
    // An empty list is written as an empty text, so this reads back as a list of none, not as a
    // failure.
    if (text.empty())
        return numbers;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        std::int64_t n = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
        // The number must fill its part: "12x", "1, 2", "1,,2" and a trailing comma all fail here.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size())
            return std::nullopt;
        numbers.push_back(n);
        if (comma == std::string_view::npos)
            return numbers;
        text.remove_prefix(comma + 1);
    }
}

} // namespace qx3
