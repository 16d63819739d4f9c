/*
 * Shifts the numbered lines of an input script by random amounts, gathering them by step in a
 * sorted map and writing them out in ascending order.
 */
#include "tests/rooms/moved_run.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace qx3::test {

std::string moved(const std::string& text, Random& random, int spread)
{
    std::map<long, std::string> changes;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find_first_not_of(" \t");
        // Blank lines and those not starting with a digit are dropped.
        if (at == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[at])))
            continue;
        const std::size_t end = std::min(line.find_first_not_of("0123456789", at), line.size());
        changes[std::stol(line.substr(at, end - at))] = line.substr(end);
    }
    std::ostringstream out;
    long last = -1;
    for (const auto& [step, held] : changes) {
        // Stays at least one past the previous step: after 10, step 12 moved by -3 becomes 11, not
        // 9.
        last = std::max(last + 1, step + random.irange(-spread, spread));
        out << last << held << "\n";
    }
    return out.str();
}

} // namespace qx3::test
