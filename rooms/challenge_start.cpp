/*
 * Searches the table in list order for the first challenge whose mode and room both match, and
 * starts that mode before entering the room.
 */
#include "rooms/challenge_start.h"

#include "core/game.h"
#include "level/mode_start.h"

namespace qx3 {

bool challenge_start(Game& g, const std::string& room, int mode)
{
    const auto& names = g.ds_challenge.names;
    for (size_t n = 0; n < names.size(); ++n) {
        const auto it = g.ds_challenge.entries.find(names[n]);
        if (it == g.ds_challenge.entries.end() || it->second.type != mode ||
            it->second.room != room)
            continue;
        // current counts from 1, so index 0 is stored as 1.
        g.ds_challenge.current = static_cast<int>(n) + 1;
        sc_game_mode_start(g, mode);
        return g.enter_room(room);
    }
    return false;
}

} // namespace qx3
