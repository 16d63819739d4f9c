// The view follows an instance or a kind, within its border and speed, inside the room.

#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// A kind of its own, so following by kind can only find what a test has created.
class followed : public Instance {
public:
    QX3_KIND(followed, Instance)
};

class Camera : public ::testing::Test {
protected:
    void SetUp() override
    {
        g->add_room(test::room("wide", 4000, 1000));
        ASSERT_TRUE(g->enter_room("wide"));
        g->view.width = 1000;
        g->view.height = 500;
    }
    // Follows an instance (or, with none, the first of its kind) within a border.
    void follow(Id id, double border_x, double border_y, double speed = -1)
    {
        g->view.follow = id;
        g->view.follow_kind = kind_of<followed>();
        g->view.border_x = border_x;
        g->view.border_y = border_y;
        g->view.speed_x = speed;
    }
    std::unique_ptr<Game> g = test::fresh_game();
};

TEST_F(Camera, FollowsAKindSoANewInstanceIsFollowedAtOnce)
{
    follow(none, 500, 250);
    auto& first = g->create<followed>(2000, 500);
    g->step();
    // A border of 500 is half the view's width, which keeps the target centred: 2000 - 500 is
    // 1500, and 500 - 250 is 250 down. With the speed left at -1 the view arrives in a single
    // step.
    EXPECT_EQ(g->view.x, 1500);
    EXPECT_EQ(g->view.y, 250);
    g->destroy(first);
    g->create<followed>(3000, 500);
    g->step();
    EXPECT_EQ(g->view.x, 2500);
}

TEST_F(Camera, KeepsTheBorderAndMovesAtMostItsSpeed)
{
    auto& f = g->create<followed>(500, 250);
    follow(f.id(), 200, 0, 10);
    g->step();
    EXPECT_EQ(g->view.x, 0) << "inside the border nothing moves";
    f.x = 900;
    g->step();
    // The target may stand between 200 and 800 in the view. At 900 the view has to go to 100, but
    // covers only 10 a step.
    EXPECT_EQ(g->view.x, 10);
    g->step();
    EXPECT_EQ(g->view.x, 20);
}

TEST_F(Camera, StaysInsideTheRoomAndLetsGoOfAMissingTarget)
{
    auto& f = g->create<followed>(3990, 990);
    follow(f.id(), 500, 250);
    g->step();
    // Centring would put the view at 3490 and 740; the room allows at most 4000 - 1000 and 1000 -
    // 500.
    EXPECT_EQ(g->view.x, 3000);
    EXPECT_EQ(g->view.y, 500);
    g->destroy(f);
    g->view.follow_kind = no_kind;
    g->view.x = 123;
    g->step();
    // With nothing to follow, a position set by hand stays.
    EXPECT_EQ(g->view.x, 123);
}

} // namespace
} // namespace qx3
