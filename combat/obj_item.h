#pragma once
// Pickups: loose bodies lying in a level, placed or dropped, that a fighter takes by
// touching them. A taken pickup goes, or with `respawn` shows as a ghost for ten seconds
// and grows back over one. Coins rest a moment, then fly to the hero by themselves.

#include "world/entity.h"

#include <string>
#include <string_view>

namespace qx3 {

// Frame timer 1 of a pickup fires one step after it was taken.
constexpr int item_timer_taken = 1;

class obj_item : public Entity {
public:
    QX3_KIND(obj_item, Entity)
    void place(const ValueReader& values) override;
    void on_create() override;
    void on_room_start() override;
    void on_timer(int n) override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_outside_room() override {}
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    int item_type = none;
    std::string item_name; // a weapon key, an art key, or empty for none
    int money_type = none; // `money_gold` or `money_crystal` for a coin
    double item_count = 0;
    bool active = true;
    int reload = 600, _reload = 600;
    int anim_reload = 60, _anim_reload = 60;
    std::vector<std::string> sound{"snd_item_1_hrum", "snd_item_3_hrum", "snd_item_4"};
    // The taking effect: a copy of the pickup's look, else one particle of a type, else none.
    bool effect_copy = true;
    ParticleTypeId item_particle = no_particle_type;
    double anim_scale = 1, anim_angle = 0;
    AnimItem anim_item;
    bool _static = false;
    bool respawn = false;
    std::string text;

protected:
    // The pickup step: the respawn counts, physics unless static, the room and portals.
    void item_step();
    // Taken: inactive now, its sound and effect in one step.
    void use_up();

private:
    void grow_back();
    void taken_effect();
    void draw_text(double bob);
};

// The pickup as the toucher would take it, when its `item_collision` allows the type; true
// when it was used up.
bool sc_collision_item(obj_item& item, Entity& toucher);

class obj_item_weapon_random : public obj_item {
public:
    QX3_KIND(obj_item_weapon_random, obj_item)
    obj_item_weapon_random() { respawn = true; }
    void on_create() override;
    void on_timer(int n) override;

private:
    void settle_weapon();
};

// A pickup of one weapon, the kind's name after `obj_item_`; each comes back when taken
// but the first blaster.
#define QX3_WEAPON_PICKUP(W)                                                                       \
    class obj_item_##W : public obj_item_weapon_random {                                           \
    public:                                                                                        \
        QX3_KIND(obj_item_##W, obj_item_weapon_random)                                             \
        obj_item_##W() { respawn = std::string_view(#W) != "blaster_1"; }                          \
        void on_create() override                                                                  \
        {                                                                                          \
            obj_item_weapon_random::on_create();                                                   \
            item_name = #W;                                                                        \
        }                                                                                          \
    };

QX3_WEAPON_PICKUP(blaster_1)
QX3_WEAPON_PICKUP(blaster_2)
QX3_WEAPON_PICKUP(blaster_3)
QX3_WEAPON_PICKUP(blaster_4)
QX3_WEAPON_PICKUP(rocket_1)
QX3_WEAPON_PICKUP(rocket_2)
QX3_WEAPON_PICKUP(rocket_3)
QX3_WEAPON_PICKUP(rocket_4)
QX3_WEAPON_PICKUP(railgun_1)
QX3_WEAPON_PICKUP(railgun_2)
QX3_WEAPON_PICKUP(railgun_3)
QX3_WEAPON_PICKUP(bfg_1)
QX3_WEAPON_PICKUP(bfg_2)
QX3_WEAPON_PICKUP(bfg_3)
QX3_WEAPON_PICKUP(laser_1)
QX3_WEAPON_PICKUP(laser_2)
QX3_WEAPON_PICKUP(grenade_1)
QX3_WEAPON_PICKUP(grenade_2)
QX3_WEAPON_PICKUP(grenade_3)

#undef QX3_WEAPON_PICKUP

class obj_item_weapon_drop : public obj_item_weapon_random {
public:
    QX3_KIND(obj_item_weapon_drop, obj_item_weapon_random)
    obj_item_weapon_drop() { respawn = false; }
    void on_create() override;
};

class obj_item_gold : public obj_item {
public:
    QX3_KIND(obj_item_gold, obj_item)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    bool pursuit = false;
    double pursuit_distance = 640;
    int pursuit_timer = 120, _pursuit_timer = 0;

private:
    void fly();
    void money_number();
};

class obj_item_crystal : public obj_item_gold {
public:
    QX3_KIND(obj_item_crystal, obj_item_gold)
    void on_create() override;
};

class obj_item_health : public obj_item {
public:
    QX3_KIND(obj_item_health, obj_item)
    obj_item_health() { respawn = true; }
    void on_create() override;
};

class obj_item_shield : public obj_item {
public:
    QX3_KIND(obj_item_shield, obj_item)
    obj_item_shield() { respawn = true; }
    void on_create() override;
};

class obj_item_jetpack : public obj_item {
public:
    QX3_KIND(obj_item_jetpack, obj_item)
    void on_create() override;
};

class obj_item_jetpack_big : public obj_item_jetpack {
public:
    QX3_KIND(obj_item_jetpack_big, obj_item_jetpack)
    void on_create() override;
};

class obj_item_double_jump : public obj_item {
public:
    QX3_KIND(obj_item_double_jump, obj_item)
    void on_create() override;
};

class obj_item_quad_damage : public obj_item {
public:
    QX3_KIND(obj_item_quad_damage, obj_item)
    obj_item_quad_damage() { respawn = true; }
    void on_create() override;
};

} // namespace qx3
