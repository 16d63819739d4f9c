#include "core/bot_table.h"

namespace qx3 {

void sc_bot_config(Game&) {}

} // namespace qx3
