#include "core/locale_table.h"

namespace qx3 {

void sc_locale_config(Game&) {}

} // namespace qx3
