#pragma once
// Shooting: every armed body runs its held weapon through one routine in each unpaused step,
// choosing a target, leading it, turning the barrel, reloading and firing shots, bursts or
// its beam; and draws the weapon with a recoil pulse.

#include "world/entity.h"

#include <array>

namespace qx3 {

// Run as the shooter, once in each unpaused step; nothing for an unarmed one.
void sc_shoot(Entity& self);
// The shooter's target for this step, or `none`: chosen afresh every `target_shoot_timer`
// steps as the nearest visible body of its target kinds, a vanished one dropped at once.
Id sc_shoot_case_target(Entity& self);
// The barrel's aim at the target's place led by its last movement, in degrees.
double sc_shoot_direction_target(Entity& self);
// One projectile of the held weapon made at the muzzle and set up; for a beam weapon, its
// beam.
void sc_shoot_product(Entity& self);
// Every beam the shooter owns switched off: a turret switched off, a launcher at the win.
void sc_shoot_beam_off(Entity& self);
// In the shooter's world draw.
void sc_draw_weapon(Entity& self);

// Where the barrel turns and where its muzzle is, in room pixels.
std::array<double, 2> sc_shoot_pivot(const Entity& self);
std::array<double, 2> sc_shoot_muzzle(const Entity& self);

} // namespace qx3
