// Rooms are laid out for the hero's own reach: driven only by his input flags, he hops the
// blocks and steps of the first training run to its finish, and climbs the chimney's first
// shaft by jumping from wall to wall.

#include "assets/art.h"
#include "tests/harness.h"
#include "world/actor.h"
#include "world/obj_laser.h"
#include "world/obj_trap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx3 {
namespace {

std::unique_ptr<Game> enter(const test::DataFolder& folder, const std::string& room)
{
    auto g = test::fresh_game();
    add_game_sprites(g->sprites);
    g->data_dir = folder.path();
    g->set_rooms_folder(std::filesystem::path(QX3_SOURCE_DIR) / "rooms");
    g->room_tag = "level";
    EXPECT_TRUE(g->enter_room(room));
    return g;
}

// Steps the room with the hero's flags set by `drive` each step; gives the hero's highest
// and furthest east places while he stood inside the room.
struct Reach {
    double top = 1e9, east = 0;
};
template <class Drive> Reach drive(Game& g, int steps, Drive&& drive)
{
    Reach r;
    for (int i = 0; i < steps; ++i) {
        for (actor* hero : g.all<actor>())
            drive(*hero);
        g.step();
        for (actor* hero : g.all<actor>()) {
            if (hero->y >= g.room_height() - 48)
                continue;
            r.top = std::min(r.top, hero->y);
            r.east = std::max(r.east, hero->x);
        }
    }
    return r;
}

TEST(RoomCrossing, TheFirstTrainingRunIsCrossedByRunningAndJumping)
{
    test::DataFolder folder;
    auto g = enter(folder, "train_1");
    // The layout's reach is what this shows: the traps and lasers, which a held run does not
    // dodge, go.
    for (Kind deadly : {kind_of<obj_trap>(), kind_of<obj_laser>()})
        for (Instance* trap : g->all(deadly))
            g->destroy(*trap);
    const Reach r = drive(*g, 20 * 60, [](actor& hero) {
        hero._control_right = true;
        hero._control_jump = true;
    });
    EXPECT_GE(r.east, 53 * 48);
}

TEST(RoomCrossing, TheChimneysFirstShaftIsClimbedByWallJumps)
{
    test::DataFolder folder;
    auto g = enter(folder, "level_9");
    // Walk west under the shaft's wall, then jump off each wall toward the other.
    int away = -1;
    bool climbing = false;
    const Reach r = drive(*g, 10 * 60, [&](actor& hero) {
        climbing = climbing || hero.x < 4 * 48;
        if (hero._wall)
            away = hero._left ? 1 : -1;
        hero._control_left = away < 0;
        hero._control_right = away > 0;
        hero._control_jump = climbing;
    });
    EXPECT_LE(r.top, 19 * 48 + 24); // up on the first shelf, 15 cells above the floor
}

} // namespace
} // namespace qx3
