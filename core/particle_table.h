#pragma once
// The particle systems and types, globals that every emitter of the game reads.

#include "engine/particles.h"

#include <array>
#include <vector>

namespace qx3 {

class Game;

struct ParticleTable {
    ParticleSystemId prt_sys_bullet = no_particle_system;
    ParticleSystemId prt_sys_meat = no_particle_system;
    ParticleSystemId prt_sys_jetpack = no_particle_system;
    ParticleSystemId prt_sys_aura = no_particle_system;
    ParticleSystemId prt_sys_aura_item = no_particle_system;
    // The five systems in the order above, which every switch of them walks.
    std::vector<ParticleSystemId> prt_sys_list;

    ParticleTypeId prt_jumper = no_particle_type;
    ParticleTypeId prt_stick_top = no_particle_type;
    ParticleTypeId prt_blaster = no_particle_type;
    ParticleTypeId prt_railgun = no_particle_type;
    ParticleTypeId prt_blood = no_particle_type;
    ParticleTypeId prt_meat_way = no_particle_type;
    ParticleTypeId prt_blood_jump = no_particle_type;
    ParticleTypeId prt_blood_way = no_particle_type;
    ParticleTypeId prt_explosion_way = no_particle_type;
    ParticleTypeId prt_explosion_way_main = no_particle_type;
    ParticleTypeId prt_explosion_fragment = no_particle_type;
    ParticleTypeId prt_rocket_way = no_particle_type;
    ParticleTypeId prt_bfg_way = no_particle_type;
    ParticleTypeId prt_jetpack_way = no_particle_type;
    ParticleTypeId prt_smoke = no_particle_type;
    ParticleTypeId prt_lava_crash = no_particle_type;
    // The pickups' aura, the default aura, and the two great bosses' aura.
    std::array<ParticleTypeId, 3> prt_aura{no_particle_type, no_particle_type, no_particle_type};
    ParticleTypeId prt_laser = no_particle_type;
    ParticleTypeId prt_ray_boss = no_particle_type;
    ParticleTypeId prt_gold = no_particle_type;
    ParticleTypeId prt_crystal = no_particle_type;
};

// Builds the systems and the types, after the colour table they take a colour from.
void sc_particle_config(Game& g);
// Starts (cmd_start) or stops (cmd_stop) every system, clears (cmd_clear) every particle,
// or destroys (infinite) every system.
void sc_particle_system_math(Game& g, int command);

} // namespace qx3
