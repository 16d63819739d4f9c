// The first stage's boss level fought as a person would: a seeded run of arena_2 where the
// hero, moving and letting his gun aim and fire by itself, takes the boss's gun, heals at the
// level's medkits and kills the boss, and the finish opens.

#include "combat/boss.h"
#include "combat/obj_item.h"
#include "level/stage_start.h"
#include "rooms/stage_room_start.h"
#include "tests/level/level_fixture.h"

#include <cmath>
#include <filesystem>

namespace qx3 {
namespace {

class BossRun : public test::LevelTest {
protected:
    void enter()
    {
        g->set_rooms_folder(std::filesystem::path(QX3_SOURCE_DIR) / "rooms");
        ASSERT_TRUE(stage_room_start(*g, "arena_2", 1, g->ds_stage.level)) << g->room_error();
        steps(1);
        sc_start(*g);
    }
    // Up the outer shaft wall to wall, then on the tower he keeps a shooting distance from the
    // boss, backing off when it closes in; his gun aims and fires by itself.
    void fight_step(actor& h, const Entity& boss)
    {
        if (h.x < tower_left)
            climb(h);
        else if (const Instance* gun = g->first(kind_of<obj_item_weapon_random>());
                 gun && h.weapon == "blaster_1")
            walk_to(h, h.y < gun->y - 48 ? tower_gap : gun->x); // down the gap inside the tower
        else
            keep_distance(h, boss);
        steps(1);
    }
    // Jump held, he leaps off each wall he touches toward the other one.
    void climb(actor& h)
    {
        if (h._right)
            way = -1;
        else if (h._left || h._bottom)
            way = 1;
        h._control_right = way > 0;
        h._control_left = way < 0;
        h._control_jump = true;
    }
    // Jumping over what stands in his way.
    void walk_to(actor& h, double x)
    {
        h._control_right = x > h.x;
        h._control_left = x < h.x;
        h._control_jump = (h._control_right && h._right) || (h._control_left && h._left);
    }
    void keep_distance(actor& h, const Entity& boss)
    {
        const double dx = boss.x - h.x;
        const bool toward = std::abs(dx) > far, away = std::abs(dx) < near;
        const bool right = (toward && dx > 0) || (away && dx < 0);
        h._control_right = right;
        h._control_left = (toward || away) && !right;
        h._control_jump = (++hop % 40) < 12; // hopping over what the boss throws
    }
    static constexpr double tower_left = 5 * 48, tower_gap = 12 * 48, far = 420, near = 260;
    int way = 1, hop = 0;
};

TEST_F(BossRun, TheHeroKillsTheFirstBossAndTheFinishOpens)
{
    enter();
    const Instance* boss = g->first(kind_of<boss_1>());
    ASSERT_NE(boss, nullptr);
    const Id id = boss->id();
    int n = 0;
    for (; n < 7200 && g->find(id) && hero(); ++n)
        fight_step(*hero(), g->find(id)->as<Entity>());
    ASSERT_NE(hero(), nullptr) << "he fell after " << n << " steps";
    ASSERT_EQ(g->find(id), nullptr) << "the boss stands after " << n << " steps";
    EXPECT_EQ(g->kill, 1);
    steps(1);
    EXPECT_TRUE(controller().win) << "the finish opens";
    EXPECT_NE(finish(), nullptr);
}

} // namespace
} // namespace qx3
