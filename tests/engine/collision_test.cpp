// Collision events and queries: descendants match, touching edges do not overlap, and the
// grid answers exactly what a look at every instance would.

#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

class block : public Instance {
public:
    QX3_KIND(block, Instance)
    block() { sprite = 0; } // s_test_32, the harness's first sprite
};

class block_child : public block {
public:
    QX3_KIND(block_child, block)
};

class bumper : public Instance {
public:
    QX3_KIND(bumper, Instance)
    bumper() { sprite = 0; }
    std::vector<Kind> collision_kinds() const override
    {
        return {kind_of<block>(), kind_of<bumper>()};
    }
    void on_collision(Instance& other, Kind with) override { hits.push_back({other.id(), with}); }
    std::vector<std::pair<Id, Kind>> hits;
};

TEST(Collision, EventsMatchDescendantsAndBothSidesOfAPairOfOneKind)
{
    auto g = test::fresh_game();
    auto& a = g->create<bumper>(0, 0);
    auto& b = g->create<bumper>(16, 0);
    auto& child = g->create<block_child>(0, 16);
    g->create<block>(32, 0); // touches a's edge only
    g->step();
    EXPECT_EQ(a.hits, (std::vector<std::pair<Id, Kind>>{{child.id(), kind_of<block>()},
                                                        {b.id(), kind_of<bumper>()}}));
    EXPECT_EQ(b.hits.size(), 3u);
}

TEST(Collision, EventsAreDeliveredWhateverTheGameIsDoing)
{
    auto g = test::fresh_game();
    auto& a = g->create<bumper>(0, 0);
    g->create<block>(10, 10);
    a.timers_held = true; // as a pause holds it
    test::steps(*g, 3);
    EXPECT_EQ(a.hits.size(), 3u);
}

// Destroys whatever it touches, or itself when `self_only` is set; every delivered event
// is written to `seen` as (receiver, other).
class crusher : public bumper {
public:
    QX3_KIND(crusher, bumper)
    void on_collision(Instance& other, Kind with) override
    {
        seen->push_back({id(), other.id()});
        world().destroy(self_only ? static_cast<Instance&>(*this) : other);
        (void)with;
    }
    std::vector<std::pair<Id, Id>>* seen = nullptr;
    bool self_only = false;
};

TEST(Collision, ADestroyInsideACollisionEventEndsEveryLaterEventOfTheDestroyed)
{
    struct Case {
        bool self_only;
        int left_alive; // of the three crushers, in creation order
    };
    for (const Case c : {Case{false, 1}, Case{true, 1}}) {
        auto g = test::fresh_game();
        std::vector<std::pair<Id, Id>> seen;
        std::vector<Id> ids;
        for (double x : {0.0, 10.0, 20.0}) {
            auto& k = g->create<crusher>(x, 0);
            k.seen = &seen;
            k.self_only = c.self_only;
            ids.push_back(k.id());
        }
        g->step();
        // The first destroys both others, or itself and then the second itself.
        const std::vector<std::pair<Id, Id>> expected =
            c.self_only ? std::vector<std::pair<Id, Id>>{{ids[0], ids[1]}, {ids[1], ids[2]}}
                        : std::vector<std::pair<Id, Id>>{{ids[0], ids[1]}, {ids[0], ids[2]}};
        EXPECT_EQ(seen, expected) << c.self_only;
        EXPECT_EQ(g->count(kind_of<crusher>()), c.left_alive);
    }
}

// Jumps across the room as the room starts.
class jumper : public block {
public:
    QX3_KIND(jumper, block)
    void on_room_start() override { x = 600; }
};

// Carries a third block far across the room when it touches anything.
class carrier : public bumper {
public:
    QX3_KIND(carrier, bumper)
    void on_collision(Instance& other, Kind with) override
    {
        bumper::on_collision(other, with);
        if (Instance* t = world().find(target))
            t->y = 500;
    }
    Id target = none;
};

// Looks for a block at one point at the end of its step.
class seeker : public Instance {
public:
    QX3_KIND(seeker, Instance)
    void on_end_step() override { found = world().at_point(610, 510, kind_of<block>()) != nullptr; }
    bool found = false;
};

TEST(Collision, ABodyMovedAsTheRoomStartsIsFoundWhereItNowIs)
{
    auto g = test::fresh_game();
    auto r = test::room("yard");
    test::put(r, kind_of<jumper>(), 0, 0);
    g->add_room(r);
    ASSERT_TRUE(g->enter_room("yard"));
    EXPECT_NE(g->at_point(610, 10, kind_of<jumper>()), nullptr);
}

TEST(Collision, ABodyACollisionEventMovedIsFoundWhereItNowIsAtTheEndOfTheStep)
{
    auto g = test::fresh_game();
    auto& c = g->create<carrier>(0, 300);
    g->create<block>(10, 300);
    auto& s = g->create<seeker>(0, 0);
    c.target = g->create<block>(600, 0).id();
    g->step();
    EXPECT_TRUE(s.found);
}

TEST(Collision, QueriesTreatTouchingEdgesAsApartAndAOnePixelProbeFindsTheFloor)
{
    auto g = test::fresh_game();
    g->create<block>(0, 100);             // floor from y 100 to 132
    auto& body = g->create<block>(0, 68); // resting flush on it
    const Kind k = kind_of<block>();
    EXPECT_EQ(g->meeting(body, body.x, body.y, k), nullptr);
    EXPECT_NE(g->meeting(body, body.x, body.y + 1, k), nullptr);
    EXPECT_NE(g->at_point(0, 100, k), nullptr);
    EXPECT_EQ(g->at_point(32, 100, k), nullptr);
    EXPECT_EQ(g->in_rect({32, 100, 40, 110}, k), nullptr);
}

TEST(Collision, SegmentsAndCircles)
{
    auto g = test::fresh_game();
    auto& wall = g->create<block>(100, 100);
    const Kind k = kind_of<block>();
    EXPECT_EQ(g->on_segment(0, 110, 300, 110, k), &wall);
    EXPECT_EQ(g->on_segment(0, 100, 300, 100, k), nullptr); // along the top edge
    EXPECT_EQ(g->on_segment(110, 110, 110, 110, k), &wall); // a point inside
    EXPECT_EQ(g->on_segment(90, 90, 90, 90, k), nullptr);
    EXPECT_TRUE(g->segment_hits(wall, 116, 0, 116, 500));
    EXPECT_EQ(g->in_circle(95, 116, 6, k), &wall);
    EXPECT_EQ(g->in_circle(95, 116, 5, k), nullptr);
}

TEST(Collision, AQueryWithSeveralHitsAnswersTheFirstMade)
{
    auto g = test::fresh_game();
    const Kind k = kind_of<block>();
    auto& first = g->create<block>(250, 100); // in a later grid cell than the second
    g->create<block>(120, 100);
    auto& probe = g->create<block>(0, 0);
    probe.xscale = 10;
    EXPECT_EQ(g->meeting(probe, 100, 90, k), &first);
    EXPECT_EQ(g->in_rect({100, 100, 300, 120}, k), &first);
    EXPECT_EQ(g->on_segment(100, 110, 300, 110, k), &first);
    EXPECT_EQ(g->in_circle(200, 116, 100, k), &first);
    g->create<block>(250, 100);
    EXPECT_EQ(g->at_point(260, 110, k), &first);
}

TEST(Collision, NearestPrefersTheFirstCreatedOnATie)
{
    auto g = test::fresh_game();
    auto& left = g->create<block>(-10, 0);
    g->create<block>(10, 0);
    EXPECT_EQ(g->nearest(0, 0, kind_of<block>()), &left);
}

TEST(Collision, TheGridAgreesWithALookAtEveryInstanceAsThingsMove)
{
    auto g = test::fresh_game();
    auto r = test::room("big", 2000, 1000);
    g->add_room(r);
    ASSERT_TRUE(g->enter_room("big"));
    std::vector<Instance*> blocks;
    for (int i = 0; i < 200; ++i) {
        auto& b = g->create<block>(g->random.range(-100, 2100), g->random.range(-100, 1100));
        b.hspeed = g->random.range(-40, 40);
        b.vspeed = g->random.range(-40, 40);
        b.xscale = g->random.range(0.5, 8);
        blocks.push_back(&b);
    }
    for (int s = 0; s < 20; ++s) {
        // Some stand still but grow, some jump across the room: both must be filed anew.
        for (size_t i = 0; i < blocks.size(); i += 3) {
            blocks[i]->hspeed = blocks[i]->vspeed = 0;
            blocks[i]->yscale = g->random.range(0.5, 8);
        }
        for (size_t i = 1; i < blocks.size(); i += 5)
            blocks[i]->x = g->random.range(-100, 2100);
        g->step();
        for (int q = 0; q < 50; ++q) {
            const double x = g->random.range(-200, 2200), y = g->random.range(-200, 1200);
            const Box area{x, y, x + g->random.range(1, 300), y + g->random.range(1, 300)};
            size_t brute = 0;
            for (Instance* b : blocks)
                brute += b->box().overlaps(area) ? 1 : 0;
            EXPECT_EQ(g->all_in_rect(area, kind_of<block>()).size(), brute);
        }
    }
}

} // namespace
} // namespace qx3
