// The arena's start: its fighters come in at the markers a step after the room starts, the
// hero among them, and the hero the room places for its other modes does not stay beside
// him as a second hero that the controls would drive and the bots hunt.

#include "combat/obj_respawn.h"
#include "tests/level/level_fixture.h"

namespace qx3 {
namespace {

using test::LevelTest;

TEST_F(LevelTest, TheArenaBringsInOneHeroAtAMarkerAndNoneWhereTheRoomPlacesHim)
{
    hero_at(200, floor_y - 24);
    place(kind_of<obj_arena_respawn>(), 2400, floor_y - 48);
    first_challenge(mode_arena);
    start(mode_arena);
    EXPECT_EQ(g->count(kind_of<actor>()), 0) << "the arena starts without a hero";
    steps(2);
    ASSERT_EQ(g->count(kind_of<actor>()), 1);
    EXPECT_NEAR(hero()->x, 2424, 8) << "in the middle of the marker's cell";
    EXPECT_LE(hero()->y, floor_y - 24 + 1) << "on the floor, not in it";
}

// In the other modes the placed hero is the one who plays.
TEST_F(LevelTest, AStageKeepsTheHeroTheRoomPlaces)
{
    hero_at(200, floor_y - 24);
    place(kind_of<obj_arena_respawn>(), 2400, floor_y - 48);
    start(mode_stage);
    steps(2);
    ASSERT_EQ(g->count(kind_of<actor>()), 1);
    EXPECT_NEAR(hero()->x, 200, 1);
}

} // namespace
} // namespace qx3
