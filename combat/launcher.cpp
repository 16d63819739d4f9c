/*
 * A launcher is built in two stages: the shared on_create gives it health, damage side and body,
 * then the kind's own on_create calls arm for weapon, picture and debris. Until the win, each step
 * regenerates, shoots and updates the damage number. When sc_target_crash destroys it, on_destroy
 * shakes the camera, plays the sound, sends out a wave and creates the debris.
 */
#include "combat/launcher.h"

#include "combat/damage.h"
#include "combat/obj_launcher_crash.h"
#include "combat/pickups.h"
#include "combat/shoot.h"
#include "combat/weapon.h"
#include "presentation/camera.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "world/entity_setup.h"

namespace qx3 {
namespace {

constexpr double crash_wave = 192;

} // namespace

void obj_launcher::on_create()
{
    Game& g = game();
    sc_param_health(*this, g.ds_health.launcher, 0, 0, 0);
    sc_param_damage(*this, kind_launcher);
    sc_param_body(*this, 48, 48);
    sc_particle_damage(*this, true);
}

void obj_launcher::arm(const std::string& weapon, std::vector<int> debris)
{
    sc_weapon_param(*this, weapon);
    // Set after sc_weapon_param, so the skin ends as the launcher's own picture:
    // s_obj_launcher_laser for obj_launcher_laser.
    weapon_skin = "s_" + kind().name();
    sprite = game().sprites.find(weapon_skin);
    frame_speed = 0;
    particle_crash = std::move(debris);
}

// Once the level is won it only stands there: no aim, no fire, no beam left burning.
void obj_launcher::on_step()
{
    if (game().win) {
        sc_shoot_beam_off(*this);
        return;
    }
    sc_regeneration(*this);
    sc_shoot(*this);
    sc_particle_damage_math(*this);
}

void obj_launcher::on_draw()
{
    sc_draw_weapon(*this);
}

void obj_launcher::on_destroy()
{
    Game& g = game();
    sc_camera_shake(g, x, y);
    sc_sound(g, {"snd_crash_4_launcher"}, this);
    sc_particle_wave(g, x, y, crash_wave, weapon_color);
    // on_step will not run again, so the last blow's damage number is handled here.
    sc_particle_damage_math(*this);
    // A list of {2, 3} makes two pieces, showing frames 2 and 3.
    for (int f : particle_crash) {
        auto& piece = g.create<obj_launcher_crash>(x, y, depth);
        piece.frame = f;
        sc_drop_speed(piece);
    }
}

void obj_launcher_blaster::on_create()
{
    obj_launcher::on_create();
    arm("blaster_1_launcher", {2, 3});
}

void obj_launcher_laser::on_create()
{
    obj_launcher::on_create();
    arm("laser_1_launcher", {2, 4});
}

void obj_launcher_rocket::on_create()
{
    obj_launcher::on_create();
    arm("rocket_1_launcher", {0, 1});
}

} // namespace qx3
