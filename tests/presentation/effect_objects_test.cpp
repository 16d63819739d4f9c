// The effect objects: what a pause holds and what it lets turn, a brick's burst and a chain's
// breaking, the blood drops and meat of a death, and the partner freed from the finish.

#include "combat/creature.h"
#include "combat/pickups.h"
#include "core/game.h"
#include "core/particle_table.h"
#include "presentation/effects.h"
#include "presentation/particle_actor_finish.h"
#include "presentation/particle_art_saw.h"
#include "presentation/particle_debris.h"
#include "presentation/particle_fade.h"
#include "presentation/particle_finish_arrow.h"
#include "presentation/particle_numeric.h"
#include "presentation/particle_wall_chain.h"
#include "presentation/particle_wave.h"
#include "tests/world/level.h"
#include "world/obj_wall_brick.h"
#include "world/obj_wall_chain.h"
#include "world/pause.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// The art is added before an effect is made, as the effects look up their sprites by name.
struct Effects : test::Level {
    Effects() { test::add_art(*g); }
    Entity& body(double x, double y) { return g->create<Entity>(x, y); }
    // For effects of which a test expects exactly one. The instance is looked up anew on each
    // call, so it is the living one.
    template <class T> T& only() const
    {
        const auto all = g->all<T>();
        EXPECT_EQ(all.size(), 1u) << T::static_kind().name();
        return *all.front();
    }
};

// A copy of what a pause must hold, taken by value so that later steps cannot change it.
struct Still {
    double x, y, alpha, scale;
};
Still still(const Entity& e)
{
    return {e.x, e.y, e.alpha, e.xscale};
}
// The comparison is exact, since a held object must not drift at all. The label tells which of
// several objects moved.
void expect_still(const Entity& e, const Still& s, const char* what)
{
    EXPECT_EQ(e.x, s.x) << what;
    EXPECT_EQ(e.y, s.y) << what;
    EXPECT_EQ(e.alpha, s.alpha) << what;
    EXPECT_EQ(e.xscale, s.scale) << what;
}

TEST(EffectObjects, APauseHoldsNumbersTextsWavesAndFlashesAndLetsTheSpinnersTurn)
{
    Effects f;
    Entity& source = f.body(640, 360);
    // The body is a plain Entity, so its damage sum is filled in by hand and turned into a number
    // by a direct call instead of a hit.
    source.particle_damage = true;
    source._particle_damage = -10;
    sc_particle_damage_math(source);
    particle_text_create(*f.g, 640, 200, "secret", 1.4);
    sc_particle_explosion(source, 640, 360, 100, c_white, false);
    particle_meat_create(*f.g, 640, 360, 255, 1);
    particle_drop_create(*f.g, {.sprite = f.g->sprites.find("s_particle_meat"), .x = 600, .y = 300},
                         0);
    f.g->create<particle_art_saw>(640, 360);
    f.steps(40); // the texts and numbers have begun to fade
    const auto* number = f.g->first<particle_numeric>();
    ASSERT_NE(number, nullptr);
    // Taken in the order number, text, wave, which the checks after the pause rely on by index.
    const Still held[] = {still(*number), still(f.only<particle_text>()),
                          still(f.only<particle_wave>())};
    // The spinners must go on turning in the pause, so their angles are kept apart from the held
    // values and later compared for a difference.
    const double turned[] = {f.only<particle_meat>().angle, f.only<particle_drop>().angle,
                             f.only<particle_art_saw>().angle};
    const double saw_alpha = f.only<particle_art_saw>().alpha;
    const double meat_y = f.only<particle_meat>().y, meat_scale = f.only<particle_meat>().xscale;
    sc_pause(*f.g, true);
    f.steps(30);
    expect_still(*number, held[0], "number");
    expect_still(f.only<particle_text>(), held[1], "text");
    expect_still(f.only<particle_wave>(), held[2], "wave");
    EXPECT_NE(f.only<particle_meat>().angle, turned[0]) << "meat turns";
    EXPECT_NE(f.only<particle_drop>().angle, turned[1]) << "a drop turns";
    EXPECT_NE(f.only<particle_art_saw>().angle, turned[2]) << "the saw ring turns";
    EXPECT_EQ(f.only<particle_art_saw>().alpha, saw_alpha) << "but does not fade";
    EXPECT_EQ(f.only<particle_meat>().y, meat_y) << "meat neither falls";
    EXPECT_EQ(f.only<particle_meat>().xscale, meat_scale) << "nor shrinks";
    sc_pause(*f.g, false);
    // The meat's height was equal before and after the pause, so a change now shows that the pause
    // held its flight and did not end it.
    f.steps(3);
    EXPECT_NE(f.only<particle_meat>().y, meat_y) << "and flies on after the pause";
}

TEST(EffectObjects, ABreakingChainFinishesThroughAPause)
{
    Effects f;
    auto& chain = f.wall<obj_wall_chain>(600, 300, 48, 48);
    // Paused before the effect is made, so the link's whole life passes in the pause.
    sc_pause(*f.g, true);
    effect_create(chain, "particle_wall_chain");
    const auto& link = f.only<particle_wall_chain>();
    // The wall's corner is at 600, 300 and it is 48 px each way, which puts its centre at 624,
    // 324.
    EXPECT_EQ(link.x, 624) << "about the wall's centre";
    EXPECT_EQ(link.y, 324);
    f.steps(24);
    EXPECT_TRUE(link.link) << "stretched to 1.6 and became a link";
    EXPECT_EQ(link.sprite, f.g->sprites.find("s_particle_wall_chain"));
    // The link has ended by now, so the list is asked and the reference is not used again.
    f.steps(50);
    EXPECT_TRUE(f.g->all<particle_wall_chain>().empty()) << "faded out in the pause";
}

TEST(EffectObjects, ABrokenBrickBurstsFromItsMiddleInItsLastFrameAndFades)
{
    Effects f;
    auto& brick = f.wall<obj_wall_brick>(480, 240, 96, 48);
    effect_create(brick, "particle_wall_destroy");
    const auto& debris = f.only<particle_wall_destroy>();
    // The middle of a 96 x 48 wall at 480, 240: 480 + 48 = 528 and 240 + 24 = 264.
    EXPECT_EQ(debris.x, 528);
    EXPECT_EQ(debris.y, 264);
    // Frames count from 0, so the last one is the number of frames less one.
    EXPECT_EQ(debris.frame, brick.sprite_info().frames - 1);
    EXPECT_EQ(debris.xscale, brick.xscale);
    f.steps(10);
    // The scale grows by a twentieth of itself each step, about 1.63 times after 10, while the
    // alpha loses 0.05 a step. It is therefore at 0.5 here and used up after 20.
    EXPECT_NEAR(debris.xscale, brick.xscale * std::pow(1.05, 10), 1e-9) << "bursts outward";
    EXPECT_NEAR(debris.alpha, 0.5, 1e-9);
    f.steps(10);
    EXPECT_TRUE(f.g->all<particle_wall_destroy>().empty());
}

TEST(EffectObjects, AnUnknownEffectNameMakesNothing)
{
    Effects f;
    Entity& b = f.body(100, 100);
    // Counted after the body is made, so the body and the level's own instances are part of both
    // counts.
    const auto before = f.g->everyone().size();
    effect_create(b, "particle_nothing");
    EXPECT_EQ(f.g->everyone().size(), before + 0);
}

TEST(EffectObjects, ABloodDropFliesItsWayAndShrinksAwayAfterFifteenSteps)
{
    Effects f;
    particle_blood_create(*f.g, {.x = 640, .y = 360, .direction = 90, .size = 1, .color = 255});
    auto& drop = f.only<particle_blood>();
    // y grows downward, so a direction of 90 degrees gives a negative vertical speed.
    EXPECT_LT(drop.vspeed, 0) << "thrown up";
    EXPECT_GE(drop.size, 1);
    EXPECT_LE(drop.size, 2);
    // The size is drawn between 1 and 2, so the test remembers the drawn one. It must be unchanged
    // after 14 steps and smaller after the fifteenth.
    const double size = drop.size;
    f.steps(14);
    EXPECT_EQ(drop.size, size);
    f.steps(1);
    EXPECT_LT(drop.size, size);
    f.steps(200);
    EXPECT_TRUE(f.g->all<particle_blood>().empty()) << "gone once it is under 2 px across";
}

TEST(EffectObjects, MeatFliesUpwardAndEndsAfter180Steps)
{
    // Speed, angle and scale are random, so the bounds are tried over twenty seeds, each in a game
    // of its own.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Effects f;
        f.g->random.reseed(seed);
        particle_meat_create(*f.g, 640, 600, 255, 1.3);
        const auto& meat = f.only<particle_meat>();
        // The meat may leave the room and end early. Its id can still be looked up then, while the
        // reference could not be read.
        const Id id = meat.id();
        EXPECT_LE(meat.vspeed, 0) << "thrown between 30 and 150 degrees";
        // The factor of 1.3 is the lower bound and twice that, 2.6, the upper one.
        EXPECT_GE(meat.xscale, 1.3);
        EXPECT_LE(meat.xscale, 2.6);
        EXPECT_EQ(meat.tint, 255u);
        // One step short of its life, so that the single step below is the one that must end it.
        f.steps(particle_meat::life - 1);
        const Instance* still_there = f.g->find(id);
        if (!still_there)
            continue; // out of the room first
        EXPECT_GE(still_there->xscale, 1.3) << "shrinks no smaller than its factor";
        f.steps(1);
        EXPECT_TRUE(f.g->all<particle_meat>().empty());
    }
}

TEST(EffectObjects, ADeadHeroBurstsIntoBloodAndMeatOfHisColourAndAStageCreatureIntoBlood)
{
    struct Case {
        bool hero;
        size_t meat_min, meat_max;
    };
    // Both bodies give the same 20 blood particles. Only the hero adds meat, two or three pieces,
    // and for the creature both bounds are 0.
    for (auto [hero, meat_min, meat_max] : {Case{true, 2, 3}, {false, 0, 0}}) {
        Effects f;
        // Configured before the death, since the blood is counted in a particle system whose
        // handle is kept in g->prt.
        sc_particle_config(*f.g);
        f.g->game_mode = mode_stage;
        Entity* body = nullptr;
        if (hero) {
            auto& h = f.hero(640, 360);
            // The body's blood value must turn up both as the tint of the meat and as the colour
            // of each blood particle.
            h.blood = 255;
            body = &h;
        } else {
            auto& c = f.g->create<creature>(640, 360);
            c.blood = 255;
            body = &c;
        }
        sc_drop_meat(*body);
        const auto meat = f.g->all<particle_meat>();
        EXPECT_GE(meat.size(), meat_min) << "hero " << hero;
        EXPECT_LE(meat.size(), meat_max) << "hero " << hero;
        for (const particle_meat* m : meat)
            EXPECT_EQ(m->tint, 255u);
        EXPECT_EQ(f.g->particles.count(f.g->prt.prt_sys_meat), 20) << "hero " << hero;
        for (const Particle& p : f.g->particles.particles(f.g->prt.prt_sys_meat))
            EXPECT_EQ(p.color, Color{255});
    }
}

TEST(EffectObjects, TheFinishArrowBobsAboutItsPlaceAndGoesWithItsFinish)
{
    Effects f;
    particle_finish_arrow_create(*f.g, 400, 200);
    // The second arrow is there for the end of the test: one destroy call has to remove both.
    particle_finish_arrow_create(*f.g, 800, 200);
    const auto& arrow = *f.g->all<particle_finish_arrow>().front();
    // Both start at the arrow's own height, so they only widen. In 60 steps it must go more than
    // 20 px each way, but not beyond 26.
    double low = 200, high = 200;
    sc_pause(*f.g, true);
    for (int n = 0; n < 60; ++n) {
        f.steps(1);
        low = std::min(low, arrow.y);
        high = std::max(high, arrow.y);
    }
    EXPECT_LT(low, 180) << "bobs, also in a pause";
    EXPECT_GT(high, 220);
    EXPECT_GE(low, 200 - 26);
    EXPECT_LE(high, 200 + 26);
    particle_finish_arrow_destroy(*f.g);
    f.steps(1);
    EXPECT_TRUE(f.g->all<particle_finish_arrow>().empty());
}

// A partner 40 px above a floor, with the first actor in the table as its look, for the tests to
// let fall and settle.
struct Partner : Effects {
    Partner()
    {
        wall(0, 600, 1280, 48);
        particle_actor_finish_create(*g, 640, 560, g->ds_actor.entries.begin()->first, "s_obj_key",
                                     1);
    }
    particle_actor_finish& partner() const { return only<particle_actor_finish>(); }
};

TEST(EffectObjects, TheFreedPartnerHopsOnDrawsAbove40)
{
    constexpr int tries = 80;
    int hopped = 0;
    for (std::uint64_t seed = 1; seed <= tries; ++seed) {
        Partner p;
        p.g->random.reseed(seed);
        particle_actor_finish& it = p.partner();
        // The hop is tested from rest: released, on the floor and without vertical speed. The
        // limit of 300 steps keeps a partner that does not settle from hanging the test.
        for (int n = 0; n < 300 && !(it.started && it._bottom && it._vspeed == 0); ++n)
            p.steps(1);
        ASSERT_TRUE(it._bottom) << "it stands on the floor";
        EXPECT_EQ(it.frame, 0) << "standing";
        // A timer of 1 runs out in the next step, which spares the random wait. That step must
        // also set a new wait of 1 to 60.
        it.timer[particle_actor_finish::timer_hop] = 1;
        p.steps(1);
        const int wait = it.timer[particle_actor_finish::timer_hop];
        EXPECT_GE(wait, 1);
        EXPECT_LE(wait, 60);
        // A negative vertical speed is a hop. Without one the draw was too low, and the seed
        // counts as a try only.
        if (it._vspeed >= 0)
            continue;
        ++hopped;
        EXPECT_GE(it.frame, 1) << "a hopping frame";
        EXPECT_LE(it.frame, 3);
    }
    // A draw from 0 to 100 that must exceed 40 has 60 good values of 101. In whole numbers 80 * 60
    // / 101 is 47, so 33 to 61 hops pass.
    EXPECT_GT(hopped, tries * 60 / 101 - 15) << "60 draws in 101 hop";
    EXPECT_LT(hopped, tries * 60 / 101 + 15);
}

TEST(EffectObjects, AfterTheWinThePartnerStandsJustClearOfTheHero)
{
    for (double side : {-1.0, 1.0}) {
        Partner p;
        // The partner settles first, so the hero is placed by its final position.
        p.steps(40);
        // Only 10 px apart, so the two overlap. With side 1 the hero is on the left and the
        // partner has to end up on his right.
        auto& hero = p.hero(p.partner().x - side * 10, p.partner().y);
        hero._hspeed = 5;
        p.g->win = true;
        p.steps(1);
        const Box him = hero.box(), it = p.partner().box();
        EXPECT_FALSE(him.overlaps(it)) << "side " << side;
        // The gap is taken between the two facing edges. Zero means that they touch, which does
        // not count as an overlap.
        EXPECT_NEAR(side > 0 ? it.left - him.right : him.left - it.right, 0, 1e-9)
            << "just clear, on its own side " << side;
        EXPECT_EQ(hero._hspeed, 0);
    }
}

} // namespace
} // namespace qx3
