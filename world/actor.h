#pragma once
// The hero: the one body the player drives, through his six input flags.

#include "combat/skills.h"
#include "world/entity.h"
#include "world/jetpack.h"

#include <string>
#include <vector>

namespace qx3 {

class actor : public Entity {
public:
    QX3_KIND(actor, Entity)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override;
    void on_destroy() override;

    JetpackRecord ds_jetpack;
    bool drop_body = false;
    SoundName sound_beat = "snd_walk_4";
    double money_power = 1;
    int respawn_timer = 30, _respawn_timer = 0;
    Color blood = 0;
    int mark = none; // colour of his blood marks, `none` for none
    std::vector<std::string> cap;
    int gender = gender_male;
    // What the speed skill changes, as it found them: his movement and his shot boosts.
    MovementSave moving_def;
    double boost_shoot_reload_def = 1, boost_shoot_motion_def = 1;
};

// His frame timer that applies the stage level's skill slots.
inline constexpr int timer_hero_skills = 0;

// The hero's skin, blood and gender from the hero he plays.
void sc_skin_actor(actor& self);
// The jetpack's engine sound and exhaust while it fires, and the swing of its hue.
void sc_jetpack_actor_way(actor& self);

} // namespace qx3
