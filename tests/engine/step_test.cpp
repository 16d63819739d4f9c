// The order of a step, frame timers, and the life of instances across rooms.

#include "tests/engine/probe.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx3 {
namespace {

using test::probe;
using Log = std::vector<std::string>;

// Drives a small game one step at a time and compares the lines its probes write with the expected
// order. The probes share one static log, which the fixture points at its own vector for the
// length of a test; tests clear it after their set-up so that only the events of interest remain.
// Small kinds derived from probe create, destroy, post or re-arm timers inside their handlers, to
// show what the engine does when its lists change under it. room_goto and room_restart only ask
// for a change, which the next step makes, while enter_room acts at once.
class StepTest : public ::testing::Test {
protected:
    void SetUp() override { probe::log = &log; }
    // The pointer is static and outlives the fixture, so it is cleared before the log goes. Probes
    // that die with the game afterwards then write nothing.
    void TearDown() override { probe::log = nullptr; }
    Log log;
    std::unique_ptr<Game> g = test::fresh_game();
};

// Moves its partner in its step; records where the engine's move left it.
class mover : public probe {
public:
    QX3_KIND(mover, probe)
    void on_step() override
    {
        probe::on_step();
        note("at " + std::to_string(static_cast<int>(x)));
    }
};

TEST_F(StepTest, EventsRunInTheOrderOfTheStep)
{
    auto& a = g->create<probe>(0, 0);
    a.tag = "a";
    auto& b = g->create<probe>(0, 0);
    b.tag = "b";
    // A timer set to 1 reaches zero in the next step, and its event falls between the last begin
    // and the first step event.
    a.timer[3] = 1;
    log.clear();
    g->step();
    // Each phase runs over both instances before the next phase starts, with a ahead of b as it
    // was made first.
    EXPECT_EQ(log, (Log{"a:begin", "b:begin", "a:timer3", "a:step", "b:step", "a:end", "b:end",
                        "a:draw", "b:draw", "a:draw_end", "b:draw_end", "a:gui", "b:gui"}));
}

// A kind whose whole step stands still while the world is paused.
class halting : public probe {
public:
    QX3_KIND(halting, probe)
    bool stops_while_paused() const override { return true; }
};

TEST_F(StepTest, APausedWorldSkipsOnlyTheStepOfKindsThatStopWhilePaused)
{
    auto& a = g->create<halting>(0, 0);
    a.tag = "h";
    a.timer[0] = 1;
    g->create<probe>(0, 0);
    g->pause = true;
    log.clear();
    g->step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "h:step"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:step"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "h:begin"), 1) << "only the step stops";
    EXPECT_EQ(std::count(log.begin(), log.end(), "h:timer0"), 1);
    g->pause = false;
    log.clear();
    g->step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "h:step"), 1);
}

TEST_F(StepTest, AnInstanceIsTakenAsItsClassOnlyWhenItIsOfThatKind)
{
    Instance& child = g->create<test::probe_child>(0, 0);
    EXPECT_EQ(&child.as<probe>(), &child) << "a parent's class";
    Instance& plain = g->create<probe>(0, 0);
    // Asking a plain parent for its child's class must die in a debug build only; in a release
    // build the macro just runs the statement.
    EXPECT_DEBUG_DEATH(plain.as<test::probe_child>(), "is<T>");
}

// Posts an answer, as an outside service would, from its step.
class poster : public probe {
public:
    QX3_KIND(poster, probe)
    void on_step() override
    {
        probe::on_step();
        world().post({"late", {}});
    }
};

TEST_F(StepTest, OutsideAnswersReachEveryoneAtTheStartOfTheNextStep)
{
    g->create<probe>(0, 0).tag = "a";
    g->create<poster>(0, 0).tag = "b";
    g->post({"early", {}});
    log.clear();
    g->step();
    // The early answer goes to a and then b ahead of the first begin. What the poster sends from
    // its step waits in the queue, so no handler sees it in the step that sent it.
    const Log first(log.begin(), log.begin() + 3);
    EXPECT_EQ(first, (Log{"a:async early", "b:async early", "a:begin"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:async late"), 0);
    log.clear();
    g->step();
    const Log second(log.begin(), log.begin() + 3);
    EXPECT_EQ(second, (Log{"a:async late", "b:async late", "a:begin"}));
}

TEST_F(StepTest, TheEngineMoveComesAfterTheStepAndKeepsThePreviousPosition)
{
    auto& m = g->create<mover>(10, 0);
    m.hspeed = 5;
    m.gravity = 0.5;
    log.clear();
    test::steps(*g, 2);
    // Entries 0 and 1 are begin and step, so entry 2 is the mover's note: still at 10, as hspeed
    // is added only after the step event.
    EXPECT_EQ(log[2], "p:at 10");
    EXPECT_DOUBLE_EQ(m.x, 20);
    EXPECT_DOUBLE_EQ(m.xprevious, 15);
    // Gravity is added to vspeed before the move: vspeed is 0.5 in the first step and 1.0 in the
    // second, so the second step moves y by 1.0.
    EXPECT_DOUBLE_EQ(m.vspeed, 1.0);
    EXPECT_DOUBLE_EQ(m.y - m.yprevious, 1.0);
}

TEST_F(StepTest, SettingSpeedZeroKeepsTheDirection)
{
    auto& m = g->create<probe>(0, 0);
    m.set_motion(90, 4);
    // Direction 90 points up, where y falls. The comparison allows only a few units in the last
    // place, so a tiny remainder from the cosine of 90 degrees would fail here.
    EXPECT_DOUBLE_EQ(m.hspeed, 0);
    EXPECT_DOUBLE_EQ(m.vspeed, -4);
    m.set_speed(0);
    // Both speed parts are zero now, so the direction can't be worked out from them and has to be
    // remembered. The next set_speed relies on it.
    EXPECT_DOUBLE_EQ(m.direction(), 90);
    m.set_speed(2);
    EXPECT_DOUBLE_EQ(m.vspeed, -2);
}

// Re-arms its own timer 0 for 3 steps each time it fires.
class ticker : public probe {
public:
    QX3_KIND(ticker, probe)
    void on_timer(int n) override
    {
        probe::on_timer(n);
        fired.push_back(world().step_count());
        timer[0] = 3;
    }
    std::vector<long> fired;
};

TEST_F(StepTest, FrameTimersFireAtZeroAndCanBeReArmedFromTheirHandler)
{
    auto& t = g->create<ticker>(0, 0);
    t.timer[0] = 1;
    test::steps(*g, 8);
    // Steps count from 0. The timer fires in step 0, is set to 3 by its handler and so fires again
    // in steps 3 and 6.
    EXPECT_EQ(t.fired, (std::vector<long>{0, 3, 6}));
}

// Arms timer 9 of itself and timer 1 of a later partner from its timer 0.
class chainer : public probe {
public:
    QX3_KIND(chainer, probe)
    void on_timer(int n) override
    {
        probe::on_timer(n);
        fired.emplace_back(n, world().step_count());
        if (n == 0) {
            timer[9] = 3;
            if (partner)
                partner->timer[1] = 1;
        }
    }
    std::vector<std::pair<int, long>> fired;
    chainer* partner = nullptr;
};

TEST_F(StepTest, ATimerArmedByATimerWaitsItsFullCountOnAnyInstance)
{
    auto& a = g->create<chainer>(0, 0);
    auto& b = g->create<chainer>(0, 0);
    // b was made after a, so its turn is still to come when a's handler arms its timer. If new
    // timers were counted down in the step that arms them, b would fire in step 0 instead of 1,
    // and a's timer 9 in step 2 instead of 3.
    a.partner = &b;
    a.timer[0] = 1;
    test::steps(*g, 5);
    EXPECT_EQ(a.fired, (std::vector<std::pair<int, long>>{{0, 0}, {9, 3}}));
    EXPECT_EQ(b.fired, (std::vector<std::pair<int, long>>{{1, 1}}));
}

TEST_F(StepTest, AHeldTimerNeverFires)
{
    auto& t = g->create<ticker>(0, 0);
    t.timer[0] = 1;
    t.timers_held = true;
    test::steps(*g, 50);
    EXPECT_TRUE(t.fired.empty());
    // Holding freezes the count, so the last tick is still due on release and fires in the next
    // step.
    EXPECT_EQ(t.timer[0], 1);
    t.timers_held = false;
    g->step();
    EXPECT_EQ(t.fired.size(), 1u);
}

TEST_F(StepTest, DestroyRunsDestroyThenCleanUpAndTheInstanceIsGoneAtOnce)
{
    auto& a = g->create<probe>(0, 0);
    // Taken first, because the reference is not to be used once destroy has returned.
    const Id id = a.id();
    log.clear();
    g->destroy(a);
    EXPECT_EQ(log, (Log{"p:destroy", "p:clean_up"}));
    EXPECT_FALSE(g->exists(id));
    EXPECT_EQ(g->count(kind_of<probe>()), 0);
    log.clear();
    g->step();
    EXPECT_TRUE(log.empty());
}

TEST_F(StepTest, ARoomChangeOrRestartRunsRoomEndAndCleanUpButNeverDestroy)
{
    g->add_room(test::room("one"));
    g->add_room(test::room("two"));
    for (bool restart : {false, true}) {
        ASSERT_TRUE(g->enter_room("one"));
        auto& stays = g->create<probe>(0, 0);
        stays.tag = "stays";
        stays.persistent = true;
        g->create<probe>(0, 0).tag = "goes";
        log.clear();
        if (restart)
            g->room_restart();
        else
            g->room_goto("two");
        g->step();
        // The room change is the last thing in the step, so the final four entries are the change
        // alone. The persistent probe gets room_end and room_start but no clean_up.
        const Log tail(log.end() - 4, log.end());
        EXPECT_EQ(tail,
                  (Log{"stays:room_end", "goes:room_end", "goes:clean_up", "stays:room_start"}))
            << restart;
        EXPECT_EQ(g->room(), restart ? "one" : "two");
        EXPECT_EQ(g->count(kind_of<probe>()), 1);
        // Left alive, this persistent probe would pass into the second round and make the count
        // there 2.
        g->destroy(stays);
    }
}

TEST_F(StepTest, RestartRebuildsTheRoomWithThePlacedIdsItHadAndNeverReusesOthers)
{
    auto r = test::room("level");
    test::put(r, kind_of<probe>(), 10, 10, "first");
    test::put(r, kind_of<probe>(), 20, 10, "second");
    g->add_room(r);
    ASSERT_TRUE(g->enter_room("level"));
    const Id first = g->placed("first")->id();
    const Id second = g->placed("second")->id();
    const Id made = g->create<probe>(0, 0).id();
    EXPECT_LT(second, made);
    g->room_restart();
    g->step();
    EXPECT_EQ(g->placed("first")->id(), first);
    EXPECT_EQ(g->placed("second")->id(), second);
    EXPECT_FALSE(g->exists(made));
    // The restart removed the instance, but its id is not handed out again, so an old id can't
    // come to mean a new instance.
    EXPECT_GT(g->create<probe>(0, 0).id(), made);
}

// Counts the probes that exist when its creation runs.
class counter : public probe {
public:
    QX3_KIND(counter, probe)
    void on_create() override
    {
        probe::on_create();
        note("sees " + std::to_string(world().count(kind_of<probe>())));
    }
};

TEST_F(StepTest, RoomEntryPlacesAllThenRunsCreationCodeThenCreationThenRoomStart)
{
    auto r = test::room("entry");
    Layer extra;
    extra.name = "extra";
    r.layers.push_back(extra);
    test::put(r, kind_of<counter>(), 0, 0).values["tag"] = std::string("a");
    test::put(r, kind_of<probe>(), 0, 0).values["tag"] = std::string("b");
    test::put(r, kind_of<probe>(), 0, 0).values["tag"] = std::string("gone");
    // Removing this layer takes the probe with it before its create event, which is why no entry
    // carries the tag gone.
    r.placements.back().layer = "extra";
    g->add_room(r);
    // Runs once all three are placed with their tags read, and before the first create event. So
    // it counts 3, while a's creation counts 2.
    room_code::add("entry", [&](World& w) {
        log.push_back("code sees " + std::to_string(w.count(kind_of<probe>())));
        w.layer_remove("extra");
    });
    ASSERT_TRUE(g->enter_room("entry"));
    EXPECT_EQ(log, (Log{"code sees 3", "a:create", "a:sees 2", "b:create", "a:room_start",
                        "b:room_start"}));
    EXPECT_EQ(g->layer("extra"), nullptr);
}

TEST_F(StepTest, IterationToleratesCreationAndDestructionDuringTheWalk)
{
    for (int i = 0; i < 4; ++i)
        g->create<probe>(i, 0);
    int seen = 0;
    g->with(kind_of<probe>(), [&](Instance& i) {
        ++seen;
        g->create<probe>(0, 0);
        // nth counts from 0. The first visit destroys the fourth probe before the walk gets to it,
        // and the next two each destroy the probe made one visit earlier. The walk sees the first
        // three only: destroyed instances are skipped and new ones are not visited.
        if (Instance* last = g->nth(kind_of<probe>(), 3); last && last != &i)
            g->destroy(*last);
    });
    EXPECT_EQ(seen, 3);
}

// In its step sinks one probe under the rest, destroys another and makes a new one.
class shuffler : public probe {
public:
    QX3_KIND(shuffler, probe)
    void on_step() override
    {
        probe::on_step();
        if (!sink)
            return;
        sink->depth = -10;
        world().destroy(*doomed);
        world().create<probe>(0, 0).tag = "d";
        // Cleared so that the change happens once; doomed would otherwise still point to an
        // instance already destroyed.
        sink = doomed = nullptr;
    }
    Instance* sink = nullptr;
    Instance* doomed = nullptr;
};

TEST_F(StepTest, TheDrawOrderFollowsInstancesMadeDestroyedOrMovedInDepthDuringTheStep)
{
    auto make = [&](const char* tag, double depth) -> probe& {
        auto& p = g->create<probe>(0, 0, depth);
        p.tag = tag;
        return p;
    };
    auto& a = make("a", 0);
    make("b", 0);
    auto& c = make("c", 5);
    auto& s = g->create<shuffler>(0, 0, 1);
    s.tag = "s";
    auto draws = [&] {
        log.clear();
        g->step();
        Log out;
        // The end event of d is kept too, to show that an instance made during the step phase
        // joins the later phases of that step.
        for (const auto& line : log)
            if (line.ends_with(":draw") || line == "d:end")
                out.push_back(line);
        return out;
    };
    // Greater depth is drawn first and equal depths in order of creation: c at 5, s at 1, then a
    // and b at 0.
    EXPECT_EQ(draws(), (Log{"c:draw", "s:draw", "a:draw", "b:draw"}));
    s.sink = &c;
    s.doomed = &a;
    // Now c is at -10 and comes last, a is gone, and d follows b at the same depth.
    EXPECT_EQ(draws(), (Log{"d:end", "s:draw", "b:draw", "d:draw", "c:draw"}));
    EXPECT_EQ(draws(), (Log{"d:end", "s:draw", "b:draw", "d:draw", "c:draw"}));
}

// On its destroy, destroys every instance of its kind, itself among them.
class sweeper : public probe {
public:
    QX3_KIND(sweeper, probe)
    void on_destroy() override
    {
        probe::on_destroy();
        world().with(kind_of<sweeper>(), [&](Instance& i) { world().destroy(i); });
    }
};

TEST_F(StepTest, ADestroyHandlerThatDestroysItsOwnKindRunsOncePerInstance)
{
    auto& a = g->create<sweeper>(0, 0);
    a.tag = "a";
    g->create<sweeper>(0, 0).tag = "b";
    log.clear();
    g->destroy(a);
    // The handler of a walks over both. a is already being destroyed, so the call on it does
    // nothing; b is destroyed in full inside that walk, and only then does a get its clean_up.
    EXPECT_EQ(log, (Log{"a:destroy", "b:destroy", "b:clean_up", "a:clean_up"}));
    EXPECT_EQ(g->count(kind_of<sweeper>()), 0);
}

// Stays from room to room once created.
class keeper : public probe {
public:
    QX3_KIND(keeper, probe)
    void on_create() override
    {
        probe::on_create();
        persistent = true;
    }
};

TEST_F(StepTest, APersistentPlacedInstanceIsKeptByItsNameAndIdOnEveryVisit)
{
    auto home = test::room("home");
    test::put(home, kind_of<keeper>(), 10, 10, "keeper");
    g->add_room(home);
    g->add_room(test::room("away"));
    ASSERT_TRUE(g->enter_room("home"));
    const Id id = g->placed("keeper")->id();
    // The second home is entered from home itself. Even then the kept instance stands in for the
    // one the room would place, so the count stays 1.
    for (const char* next : {"away", "home", "home"}) {
        g->room_goto(next);
        g->step();
        ASSERT_EQ(g->room(), next);
        EXPECT_EQ(g->count(kind_of<keeper>()), 1) << next;
        if (g->room() == "home") {
            ASSERT_NE(g->placed("keeper"), nullptr) << "a return names it again";
            EXPECT_EQ(g->placed("keeper")->id(), id);
        }
    }
}

TEST_F(StepTest, OfTwoRoomsAskedForInOneStepTheLastIsEntered)
{
    for (const char* name : {"one", "two", "three"})
        g->add_room(test::room(name));
    ASSERT_TRUE(g->enter_room("one"));
    g->create<keeper>(0, 0).tag = "k";
    log.clear();
    g->room_goto("two");
    g->room_goto("three");
    g->step();
    EXPECT_EQ(g->room(), "three");
    // A single room_start means that two was not entered on the way to three.
    EXPECT_EQ(std::count(log.begin(), log.end(), "k:room_start"), 1);
    // A request left over from the last step would change the room here.
    g->step();
    EXPECT_EQ(g->room(), "three");
}

// A 32 px box that records leaving the room.
class leaver : public probe {
public:
    QX3_KIND(leaver, probe)
    leaver() { sprite = 0; }
    void on_outside_room() override { note("outside"); }
};

TEST_F(StepTest, LeavingTheRoomIsAnEventOnlyWhenTheWholeBoxHasJustLeft)
{
    g->add_room(test::room("small", 640, 360));
    ASSERT_TRUE(g->enter_room("small"));
    auto& l = g->create<leaver>(0, 0);
    struct Case {
        double x, y;
        bool fires;
    };
    // The cases share one instance, so their order matters. In a room 640 wide, x 640 puts the
    // whole box outside and fires; 700 doesn't, as the box was outside already; 609 reaches back
    // in by 31 pixels, so the next exit counts again. Going straight from below the room to above
    // it, 360 to -32, fires nothing.
    const Case cases[] = {
        {100, 100, false}, {620, 100, false}, {640, 100, true},  {700, 100, false},
        {609, 100, false}, {-32, 100, true},  {-31, 100, false}, {100, 360, true},
        {100, -32, false}, {100, 100, false}, {100, -32, true},
    };
    for (const Case& c : cases) {
        l.x = c.x;
        l.y = c.y;
        log.clear();
        g->step();
        EXPECT_EQ(std::count(log.begin(), log.end(), "p:outside"), c.fires ? 1 : 0)
            << c.x << ", " << c.y;
    }
}

// Leaves a probe behind as it is cleaned up.
class litterer : public probe {
public:
    QX3_KIND(litterer, probe)
    void on_clean_up() override
    {
        probe::on_clean_up();
        // create must hand back an instance that can be written to even during a teardown, though
        // that instance is then thrown away.
        world().create<probe>(0, 0).tag = "litter";
    }
};

TEST_F(StepTest, WhatTheTeardownOfARoomOrOfTheRunCreatesIsDiscardedUnmade)
{
    g->add_room(test::room("one"));
    g->add_room(test::room("two"));
    for (bool run_ends : {false, true}) {
        ASSERT_TRUE(g->enter_room("one"));
        g->create<litterer>(0, 0).tag = "l";
        log.clear();
        if (run_ends) {
            g->end_game();
        } else {
            g->room_goto("two");
            g->step();
        }
        EXPECT_EQ(std::count(log.begin(), log.end(), "l:clean_up"), 1) << run_ends;
        EXPECT_EQ(std::count(log.begin(), log.end(), "litter:create"), 0) << run_ends;
        // Counting by the parent kind takes in the litterer, so it has to be gone as well as its
        // litter.
        EXPECT_EQ(g->count(kind_of<probe>()), 0) << run_ends;
    }
}

TEST_F(StepTest, KindTestsFollowTheTree)
{
    auto& c = g->create<test::probe_child>(0, 0);
    g->create<probe>(0, 0);
    EXPECT_TRUE(c.is<probe>());
    // Looked up by the parent's kind, the instance still reports its own.
    EXPECT_EQ(g->first(kind_of<probe>())->kind(), kind_of<test::probe_child>()); // first made
    EXPECT_EQ(g->count(kind_of<probe>()), 2);
    EXPECT_EQ(g->count(kind_of<test::probe_child>()), 1);
    EXPECT_EQ(kinds::find("probe_child"), kind_of<test::probe_child>());
    // make builds an instance from the kind alone, with no game involved.
    EXPECT_EQ(kind_of<test::probe_child>().make()->kind(), kind_of<test::probe_child>());
}

} // namespace
} // namespace qx3
