#include "core/team_table.h"

namespace qx3 {

void sc_team_config(Game&) {}

} // namespace qx3
