#pragma once
// A recorded run as a person might play it: every key change a few steps early or late.

#include "engine/random.h"

#include <string>

namespace qx3::test {

// The run with every key change moved by up to `spread` steps either way, kept in its order.
// As the script reads it, a later line for a step already named takes that step's place.
std::string moved(const std::string& text, Random& random, int spread);

} // namespace qx3::test
