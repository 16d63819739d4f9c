#include "level/intro.h"

#include "core/hook_log.h"
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_checkpoint_study);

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
