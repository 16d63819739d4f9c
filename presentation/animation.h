#pragma once
// Animation records: each made by its `_set` routine and advanced once a step by the routine
// of its name, which answers the value to draw with where there is one.

#include "world/entity.h"

#include <utility>

namespace qx3 {

// The hero's pose record, and a walker's, whose 8-frame sheet gives it attack frames too.
void sc_anim_actor_frame_set(Entity& self);
void sc_anim_ground_frame_set(Entity& self);
// Chooses the pose every `frame_timer_def` steps, with its frame and facing, and lifts a
// runner by his hop.
void sc_anim_actor_frame(Entity& self);
// The pose, then the attack frames of an 8-frame walker; `frame_index` is what it draws.
void sc_anim_ground_frame(Entity& self);

// A flyer plays its sheet while active and faces the way the engine moves it.
void sc_anim_fly_frame_set(Entity& self);
void sc_anim_fly_frame(Entity& self);

// The body leans with its speed, and swings while hanging from a sticky ceiling.
void sc_anim_actor_angle_set(Entity& self);
void sc_anim_actor_angle(Entity& self);

// The victory dance: hops in place at random, aiming down ahead, while the level is won.
void sc_anim_actor_finish_set(Entity& self);
void sc_anim_actor_finish(Entity& self);

// Stretches while rising and squashes on landing or on hitting a ceiling.
void sc_anim_worm_set(Entity& self);
void sc_anim_worm(Entity& self, double vspeed_now, double vspeed_before);
// The same for a figure that is no body: its most vertical speed, and whether it has just
// reached a floor or a ceiling.
void sc_anim_worm(AnimWorm& w, double vspeed_now, double vspeed_before, double vspeed_max,
                  bool touching);

void sc_anim_jelly_set(Game& g, AnimJelly& r, double amp, double add);
double sc_anim_jelly(AnimJelly& r);

void sc_anim_item_set(Game& g, AnimItem& r, double amp, double add);
double sc_anim_item(AnimItem& r);

void sc_anim_select_set(AnimSelect& r);
double sc_anim_select(AnimSelect& r);

void sc_anim_equip_set(AnimEquip& r);
// Starts the pop-in again, from the largest and fully clear.
void sc_anim_equip_max(AnimEquip& r);
// Answers [scale, alpha].
std::pair<double, double> sc_anim_equip(AnimEquip& r);

// A balance display (`st_ui_money`) derives from this, so a change of money pops it from
// whichever layer pays.
class MoneyDisplay {
public:
    virtual ~MoneyDisplay() = default;
    AnimMoney ds_anim_money;
};

// Pops the first slot of that money type in every balance display.
void sc_anim_ui_money(Game& g, int type);

} // namespace qx3
