/*
 * Builds the particle systems and types and stores their ids in g.prt, where emitters find them.
 * The disc and sprite helpers give a base description, flying and fading return altered copies of
 * it, and type_create turns the result into an id. A rebuild destroys the old systems before it
 * makes new ones. The sprites, depths and colours have to be ready before sc_particle_config runs,
 * since they are looked up during the build.
 */
#include "core/particle_table.h"

#include "core/codes.h"
#include "core/depth_config.h"
#include "core/game.h"

namespace qx3 {
namespace {

// The engine's disc, 64 pixels across at size and scale 1.
constexpr const char* disc_sprite = "s_particle_disc";

constexpr Color explosion_orange = 3647743;
constexpr Color explosion_grey = 10066329;
constexpr Color explosion_dark_grey = 6316128;

void build_systems(Game& g)
{
    ParticleTable& t = g.prt;
    Particles& p = g.particles;
    // One more than the kind's own depth, so that these particles do not share a depth with the
    // bullets or creatures they accompany.
    const int behind_bullets = sc_depth_config_kind_named("obj_bullet_blaster") + 1;
    const int behind_creatures = sc_depth_config_kind_named("creature") + 1;
    t.prt_sys_bullet = p.system_create(behind_bullets);
    t.prt_sys_meat = p.system_create(behind_creatures);
    t.prt_sys_jetpack = p.system_create(behind_creatures);
    t.prt_sys_aura = p.system_create(sc_depth_config("prt_sys_aura"));
    t.prt_sys_aura_item = p.system_create(sc_depth_config("prt_sys_aura_item"));
    // Commands and destruction walk only this list, so a system created above but left out here
    // could not be stopped, cleared or destroyed through them.
    t.prt_sys_list = {t.prt_sys_bullet, t.prt_sys_meat, t.prt_sys_jetpack, t.prt_sys_aura,
                      t.prt_sys_aura_item};
}

// A disc whose size changes by `size_add` a step: most of the game's particles.
ParticleType disc(const Game& g, int life_min, int life_max, double scale, double size_min,
                  double size_max, double size_add = 0)
{
    // The scale multiplies the size: on the 64-pixel disc, a scale of 0.16 with a size of 1 to 2
    // starts at 10.24 to 20.48 pixels across.
    return {.sprite = g.sprites.find(disc_sprite),
            .life_min = life_min,
            .life_max = life_max,
            .xscale = scale,
            .yscale = scale,
            .size_min = size_min,
            .size_max = size_max,
            .size_add = size_add};
}

// Works on a copy, so the description passed in stays as it was. Equal bounds pin a value, as 270,
// 270 does for prt_stick_top, while 0 to 360 covers the full circle.
ParticleType flying(ParticleType t, double speed_min, double speed_max, double direction_min,
                    double direction_max, double gravity = 0)
{
    t.speed_min = speed_min;
    t.speed_max = speed_max;
    t.direction_min = direction_min;
    t.direction_max = direction_max;
    t.gravity = gravity;
    return t;
}

// Replaces the list of opacities; a type that does not pass through here keeps the default of
// ParticleType.
ParticleType fading(ParticleType t, std::vector<double> alpha)
{
    t.alpha = std::move(alpha);
    return t;
}

// Borrows the shared fields from a disc at scale 1 and then swaps the sprite, so sizes given here
// are relative to the named sprite and not to the 64-pixel disc.
ParticleType sprite(const Game& g, const char* name, bool random_frame, int life_min, int life_max,
                    double size_min, double size_max, double size_add = 0)
{
    ParticleType t = disc(g, life_min, life_max, 1, size_min, size_max, size_add);
    t.sprite = g.sprites.find(name);
    t.random_frame = random_frame;
    return t;
}

void build_shots_and_blood(Game& g)
{
    ParticleTable& t = g.prt;
    Particles& p = g.particles;
    t.prt_jumper =
        p.type_create(fading(flying(disc(g, 30, 60, 0.16, 1, 2), 4, 12, 75, 105), {0.9, 0}));
    t.prt_stick_top =
        p.type_create(fading(flying(disc(g, 60, 60, 0.16, 1, 2), 2, 6, 270, 270), {1, 0}));
    // At -0.02 a step a particle born at size 1 reaches 0 after 50 steps, within its life of 30 to
    // 60, while one born at size 2 is still at 0.8 after 60.
    t.prt_blaster = p.type_create(disc(g, 30, 60, 0.4, 1, 2, -0.02));
    t.prt_railgun = p.type_create(flying(disc(g, 120, 180, 0.4, 1, 2, -0.02), 3, 7, 0, 360, 0.1));
    t.prt_blood = p.type_create(flying(disc(g, 120, 180, 1, 1, 2, -0.04), 0, 4, 0, 360));
    t.prt_meat_way = p.type_create(disc(g, 120, 240, 0.33, 1, 2, -0.02));
    t.prt_blood_jump = p.type_create(flying(disc(g, 90, 120, 0.2, 1, 2, -0.02), 2, 7, 0, 360, 0.2));
    // The speed is 0, so gravity alone sets these drops moving.
    t.prt_blood_way = p.type_create(flying(disc(g, 30, 60, 0.1, 1, 3, -0.02), 0, 0, 0, 0, 0.2));
    t.prt_laser = p.type_create(
        fading(flying(disc(g, 30, 30, 0.15, 1, 2, -0.02), 1, 2, 0, 360, 0.05), {1, 0.5}));
    t.prt_ray_boss = p.type_create(
        fading(flying(disc(g, 30, 30, 0.3, 1, 2, -0.04), 1, 2, 0, 360, 0.05), {1, 0.5}));
}

void build_blasts_and_trails(Game& g)
{
    ParticleTable& t = g.prt;
    Particles& p = g.particles;
    ParticleType way = disc(g, 90, 90, 0.33, 1, 2, -0.02);
    way.colors = {explosion_orange, explosion_grey, explosion_dark_grey};
    t.prt_explosion_way = p.type_create(way);
    ParticleType main =
        flying(sprite(g, "s_particle_explosion_way_main", false, 90, 180, 1.5, 2, -0.005), 5, 10, 0,
               360, 0.1);
    // The trail type has to be created before this line, since its id is copied into the
    // description here.
    main.step_type = t.prt_explosion_way;
    // One trail particle every three steps on average, so a life of 90 to 180 steps leaves about
    // 30 to 60 of them.
    main.step_rate = 1.0 / 3;
    t.prt_explosion_way_main = p.type_create(main);
    ParticleType fragment = flying(
        sprite(g, "s_particle_explosion_fragment", true, 360, 360, 0.8, 1.6), 4, 12, 0, 360, 0.2);
    fragment.angle_random = true;
    fragment.angle_add = 7;
    t.prt_explosion_fragment = p.type_create(fragment);
    t.prt_rocket_way = p.type_create(disc(g, 90, 120, 0.33, 1, 2, -0.02));
    t.prt_bfg_way = p.type_create(flying(disc(g, 120, 120, 0.33, 1, 2, -0.015), 0, 0, 0, 0, 0.2));
    t.prt_jetpack_way = p.type_create(flying(disc(g, 60, 90, 0.33, 1, 2, -0.04), 2, 2, 270, 270));
    ParticleType smoke = fading(disc(g, 60, 90, 0.8, 1, 1.3, -0.01), {0.8, 0.2});
    // The colour is taken at build time; a later change to the colour table shows only after the
    // types are built again.
    smoke.colors = {g.ds_color.rocket};
    t.prt_smoke = p.type_create(smoke);
    // The directions span 240 degrees centred on 90, which leaves out the 120 degrees around 270.
    t.prt_lava_crash = p.type_create(
        flying(sprite(g, "s_particle_lava_crash", true, 360, 360, 1, 2), 2, 8, -30, 210, 0.15));
}

void build_auras_and_pickups(Game& g)
{
    ParticleTable& t = g.prt;
    Particles& p = g.particles;
    struct Scale {
        double x, y;
    };
    // One entry for each slot of prt_aura, in the same order; the loop runs to the array's size,
    // so a longer array needs more entries here. In each pair x is 1.1 times y.
    const Scale scales[] = {{0.66, 0.6}, {1.1, 1}, {1.98, 1.8}};
    for (size_t n = 0; n < t.prt_aura.size(); ++n) {
        ParticleType aura =
            fading(flying(sprite(g, "s_particle_aura", true, 24, 39, 1, 1.4, -0.02), 4, 6, 90, 90),
                   {1, 1, 0});
        aura.xscale = scales[n].x;
        aura.yscale = scales[n].y;
        aura.angle_random = true;
        t.prt_aura[n] = p.type_create(aura);
    }
    // The size grows by 0.1 for 30 steps, so a pickup born at 0.25 ends near 3.25 while its
    // opacity goes to 0.
    t.prt_gold =
        p.type_create(fading(sprite(g, "s_item_gold", false, 30, 30, 0.25, 0.5, 0.1), {1, 1, 0}));
    t.prt_crystal = p.type_create(
        fading(sprite(g, "s_item_crystal", false, 30, 30, 0.25, 0.5, 0.1), {1, 1, 0}));
}

// Before the first build the list is empty and nothing is destroyed. Resetting the list and the
// ids afterwards leaves no stale id behind and makes a second call harmless.
void destroy_systems(Game& g)
{
    ParticleTable& t = g.prt;
    for (ParticleSystemId s : t.prt_sys_list)
        g.particles.system_destroy(s);
    t.prt_sys_list.clear();
    t.prt_sys_bullet = t.prt_sys_meat = t.prt_sys_jetpack = no_particle_system;
    t.prt_sys_aura = t.prt_sys_aura_item = no_particle_system;
}

} // namespace

void sc_particle_config(Game& g)
{
    // This has to come first: build_systems overwrites the list, and the old systems could no
    // longer be reached to destroy them.
    destroy_systems(g);
    build_systems(g);
    build_shots_and_blood(g);
    build_blasts_and_trails(g);
    build_auras_and_pickups(g);
}

void sc_particle_system_math(Game& g, int command)
{
    // Handled apart from the loop below, because destroying the systems empties the list that the
    // loop walks.
    if (command == infinite) {
        destroy_systems(g);
        return;
    }
    for (ParticleSystemId s : g.prt.prt_sys_list) {
        if (command == cmd_start || command == cmd_stop)
            g.particles.set_updating(s, command == cmd_start);
        else if (command == cmd_clear)
            g.particles.clear(s);
    }
}

} // namespace qx3
