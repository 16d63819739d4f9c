/*
 * Appends a name only while a log is attached.
 */
#include "core/hook_log.h"

#include "core/game.h"

namespace qx3 {

void hook_note(Game& g, std::string_view name)
{
    if (g.hook_log)
        g.hook_log->emplace_back(name);
}

} // namespace qx3
