#include "core/secret_table.h"

namespace qx3 {

void sc_secret_config(Game&) {}

} // namespace qx3
