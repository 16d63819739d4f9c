#include "core/leaderboards.h"

namespace qx3 {

void sc_post_leaderboard(Game&) {}

} // namespace qx3
