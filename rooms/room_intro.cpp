/*
 * Starts the intro mode before entering its room; any other name changes nothing.
 */
#include "rooms/room_intro.h"

#include "core/game.h"
#include "level/mode_start.h"

namespace qx3 {

bool intro_start(Game& g, const std::string& room)
{
    if (room != "room_intro")
        return false;
    sc_game_mode_start(g, mode_intro);
    return g.enter_room(room);
}

} // namespace qx3
