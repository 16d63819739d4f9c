// The first training run is laid out for the hero's own reach: driven only by his input
// flags, holding right and jump, he hops the blocks and the steps and reaches the finish.

#include "assets/art.h"
#include "tests/harness.h"
#include "world/actor.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

TEST(RoomCrossing, TheFirstTrainingRunIsCrossedByRunningAndJumping)
{
    test::DataFolder folder;
    auto g = test::fresh_game();
    add_game_sprites(g->sprites);
    g->data_dir = folder.path();
    g->set_rooms_folder(std::filesystem::path(QX3_SOURCE_DIR) / "rooms");
    g->room_tag = "level";
    ASSERT_TRUE(g->enter_room("train_1"));
    const double finish_x = 53 * 48;
    double best = 0;
    for (int i = 0; i < 20 * 60 && best < finish_x; ++i) {
        for (actor* hero : g->all<actor>()) {
            hero->_control_right = true;
            hero->_control_jump = true;
        }
        g->step();
        for (actor* hero : g->all<actor>())
            if (hero->y < g->room_height() - 48)
                best = std::max(best, hero->x);
    }
    EXPECT_GE(best, finish_x);
}

} // namespace
} // namespace qx3
