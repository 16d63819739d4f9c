#include "level/intro.h"

#include "core/hook_log.h"

namespace qx3 {

void controller_intro_create(Game& g)
{
    hook_note(g, "controller_intro");
}

bool sc_intro_win(Game& /*g*/)
{
    return false;
}

bool sc_intro_ambient(Game& /*g*/)
{
    return false;
}

} // namespace qx3
