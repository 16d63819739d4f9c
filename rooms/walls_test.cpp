// A small room of walls for trying the hero's movement on a desktop (./play --room
// walls_test): plain, slick and tall walls, a ledge, a belt, a shaft and a box. Entered
// directly, it boots the game's tables as the master controller would, so the hero wears
// the skin of the hero chosen, and it has no level controller, so it builds the playing
// screen's touch controls and a plain view on the hero itself.

#include "core/game.h"
#include "core/game_config.h"
#include "engine/camera.h"
#include "ui/playing_screen.h"
#include "world/actor.h"

namespace qx3 {
namespace {

const bool walls_test_code = room_code::add("walls_test", [](World& w) {
    Game& g = static_cast<Game&>(w);
    sc_game_config(g);
    sc_playing_screen_ensure(g);
    view_hold_centred(g, kind_of<actor>());
});

} // namespace
} // namespace qx3
