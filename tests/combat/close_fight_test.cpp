// The hero at close quarters: a walker that comes up to him is shot down, from either side,
// however near it stands.

#include "combat/creature.h"
#include "combat/weapon.h"
#include "core/balance_config.h"
#include "core/cost_table.h"
#include "core/weapon_table.h"
#include "tests/world/level.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

constexpr double floor_y = 600;

TEST(CloseFight, AWalkerStandingNearTheHeroIsShotDown)
{
    for (double dx : {-100.0, -70.0, -40.0, 40.0, 70.0, 100.0}) {
        test::DataFolder folder;
        test::Level r(3200, 720);
        r.g->data_dir = folder.path();
        sc_balance_config(*r.g);
        sc_cost_config(*r.g);
        sc_weapon_config(*r.g);
        r.wall(0, floor_y, 3200, 48);
        actor& h = r.hero(1000, floor_y - 24);
        sc_weapon_param(h, "blaster_1");
        const Id walker = r.g->create<enemy_ground_1>(1000 + dx, floor_y - 24).id();
        int n = 0;
        for (; n < 240 && r.g->exists(walker); ++n)
            r.steps(1);
        EXPECT_FALSE(r.g->exists(walker)) << "a walker " << dx << " px away lives on";
        EXPECT_GE(h.weapon_angle, 0) << dx;
        EXPECT_LT(h.weapon_angle, 360) << dx;
    }
}

} // namespace
} // namespace qx3
