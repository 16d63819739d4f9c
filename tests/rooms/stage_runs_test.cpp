// The stage rooms played to their goals: a seeded run of the first stage's room with a hero
// who only stands and shoots reaches its kill goal from the waves of its spawners and wins at
// the finish, and a hero who falls loses the level.

#include "combat/creature.h"
#include "combat/damage.h"
#include "combat/spawner.h"
#include "engine/maths.h"
#include "level/mode_start.h"
#include "level/stage_start.h"
#include "tests/level/level_fixture.h"
#include "world/obj_trap.h"
#include "world/obj_wall.h"

#include <filesystem>

namespace qx3 {
namespace {

class StageRun : public test::LevelTest {
protected:
    void enter(const std::string& room)
    {
        g->set_rooms_folder(std::filesystem::path(QX3_SOURCE_DIR) / "rooms");
        g->room_tag = "stage";
        g->game_mode = mode_stage;
        g->ds_stage.current = 1;
        g->level = 1;
        sc_math_kill_max(*g);
        ASSERT_TRUE(g->enter_room(room)) << g->room_error();
        steps(1);
        sc_start(*g);
    }
    // The hero stands still and every shot lands: each enemy he sees within his reach falls.
    void shoot()
    {
        actor* h = hero();
        if (!h)
            return;
        for (Instance* e : g->all(kind_of<enemy>()))
            if (e->alive() && point_distance(h->x, h->y, e->x, e->y) < h->target_shoot_distance &&
                !g->on_segment(h->x, h->y, e->x, e->y, kind_of<obj_wall>()))
                sc_target_damage(e->as<Entity>(), infinite, kind_of<actor>());
    }
};

TEST_F(StageRun, AHeroWhoOnlyShootsReachesTheFirstStagesGoal)
{
    enter("stage_1");
    ASSERT_GT(g->count(kind_of<obj_spawner>()), 1);
    int n = 0;
    for (; n < 3600 && g->kill < g->kill_max && !g->crash; ++n) {
        steps(1);
        shoot();
    }
    ASSERT_FALSE(g->crash) << "he fell after " << n << " steps, " << g->kill << " kills";
    ASSERT_GE(g->kill, g->kill_max) << "after " << n << " steps";
    steps(1);
    for (obj_spawner* s : g->all<obj_spawner>())
        EXPECT_TRUE(s->destroy) << "every spawner is spent once the goal is met";
    EXPECT_TRUE(controller().win) << "the finish opens";
    // He walks up to the finish, and the level is won.
    obj_finish* f = finish();
    ASSERT_NE(f, nullptr);
    hero()->x = f->x;
    hero()->y = f->y - 24;
    g->moved(*hero());
    steps(2);
    EXPECT_TRUE(g->win);
}

TEST_F(StageRun, AHeroWhoFallsBeforeAnyPointLosesTheLevel)
{
    enter("stage_1");
    steps(10);
    ASSERT_FALSE(g->ds_respawn.respawn) << "too soon for a point";
    sc_target_damage(*hero(), infinite, kind_of<obj_trap>());
    steps(g->ds_respawn.crash_timer + 1);
    EXPECT_TRUE(g->crash);
    EXPECT_TRUE(shown(screen_crash)) << "the death screen";
    const int spawned = g->count(kind_of<enemy>());
    steps(300);
    EXPECT_EQ(g->count(kind_of<enemy>()), spawned) << "no spawning while he is down";
}

} // namespace
} // namespace qx3
