#include "combat/respawn.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_arena_respawn(Game& g, const std::string& name)
{
    hook_note(g, "sc_arena_respawn " + name);
}

void sc_team_random(Game& g)
{
    hook_note(g, "sc_team_random");
}

void sc_respawn_team(Game& g)
{
    hook_note(g, "sc_respawn_team");
}

} // namespace qx3
