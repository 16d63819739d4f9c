#include "rooms/stage_room_start.h"

#include "core/game.h"
#include "level/mode_start.h"
#include "level/room_choice.h"

namespace qx3 {

bool stage_room_start(Game& g, const std::string& room, int stage, int level)
{
    if (!g.ds_stage.find(stage) || level < 1 || level > g.ds_stage.level)
        return false;
    g.ds_stage.current = stage;
    g.level = level;
    sc_game_mode_start(g, mode_stage);
    // Entering the room now supersedes the room the stage drew.
    g.room_tag = std::string(level == g.ds_stage.level ? tag_boss : tag_stage);
    return g.enter_room(room);
}

} // namespace qx3
