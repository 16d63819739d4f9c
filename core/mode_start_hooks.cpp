#include "core/mode_start_hooks.h"

namespace qx3 {

void sc_analitics_log(Game&, const std::string&) {}
void sc_mark_ini_clear(Game&) {}
void sc_progress_write(Game&, const std::string&, double) {}

} // namespace qx3
