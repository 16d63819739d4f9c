/*
 * Both routines do nothing but pass one line of text to hook_note; the action follows the
 * routine's name after a space.
 */
#include "core/mode_start_hooks.h"

#include "world/hooks.h"

namespace qx3 {

void sc_analitics_log(Game& g, const std::string& action)
{
    hook_note(g, "sc_analitics_log " + action);
}

void sc_mark_ini_clear(Game& g)
{
    hook_note(g, "sc_mark_ini_clear");
}

} // namespace qx3
