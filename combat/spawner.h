#pragma once
// Spawners that fill stage levels and the intro with waves of enemies: a ground spawner
// releases them above itself, a hanging one around itself. Each wakes when the hero comes
// near, keeps the living enemies under a cap, releases its share of the level's kill goal and
// is spent; on a boss level they place the stage's boss instead and vanish.

#include "world/anim_records.h"
#include "world/entity.h"

#include <string>
#include <vector>

namespace qx3 {

// The frame timer that ends a spawner's one step on a boss level.
inline constexpr int timer_spawner_vanish = 0;

class obj_spawner : public Instance {
public:
    QX3_KIND(obj_spawner, Instance)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    std::vector<Kind> spawn_list;
    bool active = false;
    double active_distance = 720;
    bool destroy = false;
    int reload_start = 60;
    int spawn_start = 3;
    int reload_wave = 180;
    int reload_spawn = 12;
    int spawn_wave = 3;
    int enemy_max = 9;
    double spawn_radius = 48;
    double spawn_dx = 0, spawn_dy = -192;
    // How many it releases in all; `none` for no limit.
    int spawn_total = none;
    int _spawn_total = 0, _spawn_wave = 0, _reload_wave = 0, _reload_spawn = 0;
    // The intro's tier, the waves per tier and the waves since the tier last rose.
    int list_level = 1, list_wave = 3, _list_wave = 0;
    std::string sound_beat = "snd_crash_4_launcher";
    double skin_scale = 1;
    bool anim_end = false;
    AnimJelly ds_anim_jelly;

protected:
    void draw_body();

private:
    bool may_spawn() const;
    void spent_test();
    void look();
    void wake();
};

// Hangs from the ceiling on a thread, tilted a little, and releases enemies around itself.
class obj_spawner_air : public obj_spawner {
public:
    QX3_KIND(obj_spawner_air, obj_spawner)

    void on_create() override;
    void on_room_start() override;
    void on_draw() override;

    double asset_y = 0;
    double asset_scale = 1;
};

// Rebuilds the spawner's list for stage or intro level `n`.
void sc_spawn_list(obj_spawner& self, int n);
// One allowed step of the spawner's timing: the first burst, then waves.
void sc_spawn_math(obj_spawner& self);
// Releases one enemy around the spawn point.
void sc_spawn(obj_spawner& self);

// The tier of stage `stage` of `stages`: the nearest to five tiers spread over the stages.
int sc_spawn_tier(int stage, int stages);

} // namespace qx3
