// Keys: a speedrun counts its plain keys at the room's start and counts every one that
// goes, taken by the hero or fallen out of the room; chain keys and other modes count
// nothing, and a hanging key never falls.

#include "presentation/particle_fade.h"
#include "tests/level/level_fixture.h"
#include "world/obj_key.h"
#include "world/pause.h"

namespace qx3 {
namespace {

class SpeedrunKeys : public test::LevelTest {
protected:
    // The floor ends at x 1000; beyond it a loose key falls out of the room.
    SpeedrunKeys() { level.placements.back().width = 1000; }
    Placement& key(double x, double y, bool fixed = true)
    {
        Placement& p = place(kind_of<obj_key>(), x, y);
        p.values["_static"] = fixed ? 1.0 : 0.0;
        return p;
    }
};

TEST_F(SpeedrunKeys, ASpeedrunCountsItsPlainKeysAtTheStart)
{
    hero_at(100, floor_y - 24);
    key(400, 500);
    key(500, 500);
    key(2000, 300, false);
    place(kind_of<obj_key_chain>(), 600, 500);
    start(mode_speedrun);
    EXPECT_EQ(g->key.total, 3);
    EXPECT_EQ(g->key.current, 0);
}

TEST_F(SpeedrunKeys, ARestartCountsTheKeysAfreshAndTakesNone)
{
    hero_at(100, floor_y - 24);
    key(400, 500);
    key(500, 500);
    start(mode_speedrun);
    g->room_restart();
    steps(1);
    EXPECT_EQ(g->key.total, 2);
    EXPECT_EQ(g->key.current, 0);
    EXPECT_EQ(g->count(kind_of<particle_item>()), 0) << "keys gone with the room were not taken";
}

TEST_F(SpeedrunKeys, AKeyFallenOutOfTheRoomCountsAsTakenAndAHangingOneNeverFalls)
{
    hero_at(100, floor_y - 24);
    key(2000, 300, false);
    key(2400, 300);
    start(mode_speedrun);
    steps(120);
    EXPECT_EQ(g->count(kind_of<obj_key>()), 1);
    EXPECT_EQ(g->key.current, 1);
    const auto* hanging = g->first<obj_key>();
    EXPECT_DOUBLE_EQ(hanging->x, 2400);
    EXPECT_DOUBLE_EQ(hanging->y, 300);
}

TEST_F(SpeedrunKeys, TheHeroTakesAKeyAndTheFinishOpensWithTheLast)
{
    hero_at(100, floor_y - 24);
    key(130, floor_y - 24);
    start(mode_speedrun);
    steps(2);
    EXPECT_EQ(g->count(kind_of<obj_key>()), 0);
    EXPECT_EQ(g->key.current, 1);
    EXPECT_EQ(g->count(kind_of<particle_item>()), 1);
    EXPECT_TRUE(controller().win);
}

TEST_F(SpeedrunKeys, OutsideASpeedrunKeysCountNothing)
{
    hero_at(100, floor_y - 24);
    key(130, floor_y - 24);
    key(2000, 300, false);
    start(mode_stage);
    sc_pause(*g, false); // past the stage's preview
    steps(120);
    EXPECT_EQ(g->count(kind_of<obj_key>()), 0);
    EXPECT_EQ(g->key.total, 0);
    EXPECT_EQ(g->key.current, 0);
}

TEST_F(SpeedrunKeys, AChainKeyFallsUnlessItsPlacementHangsIt)
{
    hero_at(100, floor_y - 24);
    place(kind_of<obj_key_chain>(), 400, 300);
    place(kind_of<obj_key_chain>(), 600, 300).values["_static"] = 1.0;
    start(mode_speedrun);
    steps(120);
    const auto keys = g->all<obj_key_chain>();
    ASSERT_EQ(keys.size(), 2u);
    for (const obj_key_chain* key : keys) {
        const double rest = key->x == 400 ? floor_y - key->height / 2 : 300;
        EXPECT_DOUBLE_EQ(key->y, rest) << "the key at x " << key->x;
    }
}

TEST_F(SpeedrunKeys, EveryKeyHasTheBodyOfALooseBody)
{
    hero_at(100, floor_y - 24);
    place(kind_of<obj_key>(), 400, 300);
    place(kind_of<obj_key_chain>(), 600, 300);
    start(mode_speedrun);
    for (const obj_key* key : g->all<obj_key>()) {
        EXPECT_EQ(key->width, 48) << key->kind().name();
        EXPECT_EQ(key->height, 48) << key->kind().name();
    }
}

} // namespace
} // namespace qx3
