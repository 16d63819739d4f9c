#pragma once
// Each stage's boss, walking or flying: a stage-scaled enemy that carries weapon mounts
// instead of a gun of its own, cycles through them on a timer, holds its fire until its
// target comes near, and for two of them rams between weapon phases.

#include "combat/creature.h"

#include <string>
#include <vector>

namespace qx3 {

// The frame timer that drives a boss's weapon cycle.
inline constexpr int timer_boss_weapon = 8;

// What every boss carries beside the creature's fields.
struct BossFight {
    // Its mounts, in creation order.
    std::vector<Id> weapon_list;
    bool attack_start = false;
    int attack_wait = 45;
    // The active mount and the steps each mount is held; empty without a cycle.
    int change_weapon = 0;
    std::vector<int> change_timer;
    int change_alarm = timer_boss_weapon;
    // `boss_5`'s loose body parts.
    std::vector<Id> particle_list;
};

// The fight of a boss, or none for anything else.
BossFight* boss_fight(Instance& self);

class boss_ground : public enemy_ground, public BossFight {
public:
    QX3_KIND(boss_ground, enemy_ground)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_end_step() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_destroy() override;
    void on_clean_up() override;
    void describe(ValueMap& fields) const override;
};

class boss_fly : public enemy_fly, public BossFight {
public:
    QX3_KIND(boss_fly, enemy_fly)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void describe(ValueMap& fields) const override;

    // The picture behind the body, and its turn.
    SpriteId back_layer = no_sprite;
    double back_angle = 0, back_turn = 0;
};

// A weapon a boss carries at an offset from its centre, on the enemies' side.
class creature_weapon : public Entity {
public:
    QX3_KIND(creature_weapon, Entity)

    void on_step() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    double x_pos = 0, y_pos = 0;
    bool active = true;
};

// A marker in the walking bosses' rooms where they turn back: a 48-px square, never drawn.
class boss_zone : public Instance {
public:
    QX3_KIND(boss_zone, Instance)
    void on_create() override;
    void on_draw() override {}
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
};

// The bosses of the ten stages.
#define QX3_BOSS(T, P)                                                                             \
    class T : public P {                                                                           \
    public:                                                                                        \
        QX3_KIND(T, P)                                                                             \
        void on_create() override;                                                                 \
    };
QX3_BOSS(boss_1, boss_fly)
QX3_BOSS(boss_2, boss_fly)
QX3_BOSS(boss_3, boss_ground)
QX3_BOSS(boss_5, boss_fly)
QX3_BOSS(boss_6, boss_fly)
QX3_BOSS(boss_7, boss_fly)
QX3_BOSS(boss_8, boss_ground)
QX3_BOSS(boss_9, boss_fly)
QX3_BOSS(boss_10, boss_fly)
#undef QX3_BOSS

// The fourth stage's boss stands through its laser phase.
class boss_4 : public boss_ground {
public:
    QX3_KIND(boss_4, boss_ground)

    void on_create() override;
    void on_step() override;
};

// The set-up every boss gets in the enemy's creation: health and damage power scaled by the
// stage, no contact damage, the boss distances.
void sc_boss_param(Entity& self);
// Adds one active mount carrying `weapon` (empty: an empty mount); the boss becomes armed.
void sc_weapon_creature(Entity& self, double x_pos, double y_pos, double scale,
                        const std::string& weapon);
// In the boss's end step: every mount at its place, with the boss's damage power.
void sc_weapon_creature_move(Entity& self);
// At the boss's clean-up: the mounts go and the list is emptied.
void sc_weapon_creature_clear(Entity& self);
// Starts the cycle through the mounts, holding each the given steps, on frame timer `alarm`.
void sc_boss_change_weapon_set(Entity& self, const std::vector<int>& steps, int alarm);
void sc_boss_change_weapon_alarm(Entity& self);
void sc_boss_change_weapon_step(Entity& self);
// Until the target comes near, the boss and its mounts hold their fire.
void sc_boss_attack_wait(Entity& self);
// Whether a boss's weapon mount is switched on.
bool weapon_mount_active(const Instance& mount);

} // namespace qx3
