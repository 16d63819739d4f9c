#include "core/art_table.h"

namespace qx3 {

void sc_art_config(Game&) {}

} // namespace qx3
