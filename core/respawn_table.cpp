#include "core/respawn_table.h"

namespace qx3 {

void sc_respawn_config(Game&) {}

} // namespace qx3
