#include "core/weapon_table.h"

namespace qx3 {

void sc_weapon_config(Game&) {}

} // namespace qx3
