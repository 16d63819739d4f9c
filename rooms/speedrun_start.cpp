/*
 * Forwards to challenge_start with the speedrun mode, passing its result back.
 */
#include "rooms/speedrun_start.h"

#include "core/game.h"
#include "rooms/challenge_start.h"

namespace qx3 {

bool speedrun_start(Game& g, const std::string& room)
{
    return challenge_start(g, room, mode_speedrun);
}

} // namespace qx3
