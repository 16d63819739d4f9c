// Damage numbers and the white flash of a hit body: sums shown at most every 8 steps, the
// flash started by a number, and nothing shown for a body ended by the room's end.

#include "combat/creature.h"
#include "combat/damage.h"
#include "presentation/effects.h"
#include "presentation/particle_numeric.h"
#include "tests/world/level.h"
#include "world/obj_trap.h"
#include "world/pause.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx3 {
namespace {

// A floor and one creature with health enough to survive all finite hits in these tests, so that a
// number follows from the damage and not from a death.
struct Numbers : test::Level {
    Numbers()
    {
        wall(0, 600, 1280, 120);
        target = &g->create<enemy_ground>(640, 560);
        target->_health = target->health_max = 10000;
    }
    // The damage names a kind as its source, so no trap has to exist in the room.
    void hit(double amount) { sc_target_damage(*target, amount, kind_of<obj_trap>()); }
    // The counts of the numbers shown so far, oldest first.
    std::vector<double> shown() const
    {
        // Only living numbers are listed. One that has ended drops out, so a test must look within
        // about 80 steps of its showing.
        std::vector<double> counts;
        for (const particle_numeric* p : g->all<particle_numeric>())
            counts.push_back(p->count);
        return counts;
    }
    creature* target = nullptr;
};

using Counts = std::vector<double>;

TEST(DamageNumbers, HitsWithinEightStepsShowAsOneSumAfterTheFirst)
{
    Numbers n;
    n.steps(1);
    n.hit(5);
    n.steps(1);
    EXPECT_EQ(n.shown(), Counts{-5});
    // The first number opens a wait of 8 steps. 7 and 9 land inside it, are still held after 3 + 4
    // = 7 steps, and come out as one -16 on the eighth.
    n.hit(7);
    n.steps(3);
    n.hit(9);
    n.steps(4);
    EXPECT_EQ(n.shown(), Counts{-5}) << "7 steps after the first number";
    n.steps(1);
    EXPECT_EQ(n.shown(), (Counts{-5, -16}));
}

TEST(DamageNumbers, DamageGoesFirstAndHealingWaitsItsTurn)
{
    Numbers n;
    n.steps(1);
    n.hit(20);
    // Healing is gathered apart from damage: 20 lost and 3 gained show as -20 and, 8 steps later,
    // as 3, not as a single -17.
    n.target->_particle_health += 3;
    n.steps(1);
    EXPECT_EQ(n.shown(), Counts{-20});
    n.steps(7);
    EXPECT_EQ(n.shown(), Counts{-20});
    n.steps(1);
    EXPECT_EQ(n.shown(), (Counts{-20, 3}));
}

TEST(DamageNumbers, TheCountIsTheSizeRoundedUpAndCapped)
{
    struct Case {
        double sum, count;
    };
    // Rounding goes away from zero and keeps the sign, so -16.01 gives -17 and 0.4 gives 1.
    // Infinity is cut to 999, and only a sum of 0 gives 0.
    for (auto [sum, count] : {Case{-0.2, -1},
                              {-5, -5},
                              {-16.01, -17},
                              {-998.5, -999},
                              {-infinite, -999},
                              {1200, 999},
                              {0.4, 1},
                              {0, 0}})
        EXPECT_EQ(sc_particle_damage_count(sum), count) << sum;
}

TEST(DamageNumbers, AnInstantKillShowsItsMarkerAndAHeroNumberIsRed)
{
    Numbers n;
    // The hero is here for his colour alone and stands far from the target.
    auto& hero = n.hero(200, 560);
    EXPECT_EQ(hero.particle_color_damage, 7500543u);
    EXPECT_EQ(n.target->particle_color_damage, c_white);
    n.steps(1);
    n.hit(infinite);
    n.steps(1);
    EXPECT_EQ(n.shown(), Counts{particle_numeric::instant_kill});
}

TEST(DamageNumbers, TheKillingBlowShowsAtOnceButTheRoomsEndShowsNothing)
{
    Numbers n;
    n.steps(1);
    n.hit(5);
    n.steps(1);
    // This hit falls inside the wait opened by the first number, so it is still pending when the
    // body is destroyed. The target must not be used after that.
    n.hit(30);
    n.g->destroy(*n.target);
    EXPECT_EQ(n.shown(), (Counts{-5, -30})) << "the pending sum shows as the body dies";

    Numbers room_end;
    room_end.steps(1);
    // No step follows the hit before the room change is asked for, so its sum is still pending
    // when the room ends.
    room_end.hit(5);
    room_end.g->add_room(test::room("next"));
    room_end.g->room_goto("next");
    room_end.steps(1);
    EXPECT_TRUE(room_end.shown().empty());
}

TEST(DamageFlash, FifteenDrawsANumberLaterDoesNotLengthenItAndTheRestIsThirtyTwoSteps)
{
    Numbers n;
    n.steps(1);
    std::vector<int> flashing;
    // Numbers come at steps 0, 8, 16, 24 and 32. The one at 8 falls within the flash, and those at
    // 16 and 24 come after it but too soon for a new one.
    for (int step = 0; step < 70; ++step) {
        n.hit(1); // steady fire: a number every 8 steps
        n.steps(1);
        if (n.target->shader_damage > 0)
            flashing.push_back(step);
    }
    std::vector<int> expected;
    // The flashes cover steps 0 to 14, 32 to 46 and 64 to 69, the last cut short by the end of the
    // loop.
    for (int start : {0, 32, 64})
        for (int s = start; s < start + 15 && s < 70; ++s)
            expected.push_back(s);
    EXPECT_EQ(flashing, expected);
}

TEST(DamageNumbers, APausedNumberKeepsItsPlaceAndAlpha)
{
    Numbers n;
    n.steps(1);
    n.hit(5);
    // Long enough for the fade to have begun and short enough for the number to live on, so both
    // its place and its alpha could change if the pause did not hold them.
    n.steps(40);
    ASSERT_EQ(n.shown().size(), 1u);
    const particle_numeric& p = *n.g->all<particle_numeric>().front();
    const double y = p.y, alpha = p.alpha;
    EXPECT_LT(alpha, 1);
    sc_pause(*n.g, true);
    n.steps(30);
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.alpha, alpha);
    sc_pause(*n.g, false);
    n.steps(1);
    // The first step after the pause moves it by one ordinary rise of 2 px, with no catching up
    // for the 30 steps held.
    EXPECT_EQ(p.y, y - 2);
}

TEST(DamageNumbers, ANumberRisesFadesAndEnds)
{
    Numbers n;
    n.steps(1);
    n.hit(5);
    n.steps(1);
    const particle_numeric& p = *n.g->all<particle_numeric>().front();
    EXPECT_NEAR(p.xscale / n.g->all<particle_numeric>().front()->yscale, 1, 1e-9);
    // The number appeared in the step before. It is still there 79 steps later and gone after two
    // more, when the reference must no longer be read.
    n.steps(79);
    EXPECT_EQ(n.shown().size(), 1u);
    n.steps(2);
    EXPECT_TRUE(n.shown().empty());
}

} // namespace
} // namespace qx3
