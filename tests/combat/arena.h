#pragma once
// A tiny arena for the shooting tests: shooters that fire in each unpaused step, dummies of
// the side they fight and of their own side, and wall boxes; the world is seeded.

#include "combat/bullet.h"
#include "combat/shoot.h"
#include "combat/weapon.h"
#include "core/cost_table.h"
#include "core/weapon_table.h"
#include "tests/world/level.h"

#include <string>
#include <vector>

namespace qx3::test {

// A 48 px body with plenty of health of a side, still unless given a speed.
inline void dummy_body(Entity& self, Kind side)
{
    sc_param_body(self);
    sc_param_health(self, 1000);
    self.kill_id = side;
}

// A body of the side the shooters fight.
class dummy_foe : public Entity {
public:
    QX3_KIND(dummy_foe, Entity)
    void on_create() override { dummy_body(*this, kind_of<dummy_foe>()); }
};

// A body of the shooters' own side.
class dummy_mate : public Entity {
public:
    QX3_KIND(dummy_mate, Entity)
    void on_create() override { dummy_body(*this, kind_of<dummy_mate>()); }
};

// An armed body that shoots the foes from where it stands.
class test_shooter : public Entity {
public:
    QX3_KIND(test_shooter, Entity)
    void on_create() override
    {
        dummy_body(*this, kind_of<dummy_mate>());
        target_shoot_type = {kind_of<dummy_foe>()};
        target_shoot_distance = 640;
        target_shoot_timer = 30;
        _target_shoot_timer = 30;
        weapon_anim = 1;
        weapon_anim_start = 0.5;
        weapon_anim_add = 0.025;
    }
    void on_step() override
    {
        if (!game().pause)
            sc_shoot(*this);
    }
    void on_draw() override { sc_draw_weapon(*this); }
};

struct Arena : Level {
    DataFolder folder;

    Arena() : Level(3200, 1600)
    {
        g->data_dir = folder.path();
        sc_cost_config(*g);
        sc_weapon_config(*g);
    }

    test_shooter& shooter(double x, double y, const std::string& weapon, double aim = 0)
    {
        auto& s = g->create<test_shooter>(x, y);
        sc_weapon_param(s, weapon);
        s.weapon_angle = aim;
        return s;
    }
    dummy_foe& foe(double x, double y) { return g->create<dummy_foe>(x, y); }
    dummy_mate& mate(double x, double y) { return g->create<dummy_mate>(x, y); }
    double taken(const Entity& e) const { return e.health_max - e._health; }
    template <class T> int count() const { return static_cast<int>(g->all<T>().size()); }
    // The steps, counted from 1, on which the shooter fired within the next n steps.
    std::vector<int> shots(const Entity& s, int n)
    {
        std::vector<int> fired;
        for (int k = 1; k <= n; ++k) {
            steps(1);
            if (s._weapon_reload == 0)
                fired.push_back(k);
        }
        return fired;
    }
    // The stand-ins' calls of the next n steps.
    std::vector<std::string> calls(int n)
    {
        std::vector<std::string> log;
        g->hook_log = &log;
        steps(n);
        g->hook_log = nullptr;
        return log;
    }
};

} // namespace qx3::test
