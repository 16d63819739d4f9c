#include "combat/pickups.h"

#include "combat/boss.h"
#include "core/game.h"
#include "core/hook_log.h"
#include "core/particle_table.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "world/actor.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_item);
QX3_KIND_TO_COME(obj_item_weapon_random);
QX3_KIND_TO_COME(obj_meat);

void sc_money_bank(Game& g)
{
    hook_note(g, "sc_money_bank");
}

void sc_item_name_set(Instance& pickup, const std::string& item_name)
{
    hook_note(pickup.game(), "sc_item_name_set " + item_name);
}

namespace {

constexpr int meat_blood = 20;
constexpr double boss_gore_scale = 1.3, boss_gore_wave = 320;

// Pieces of gore for the hero and the arena's fighters, more and larger for a boss with a
// wave of its blood; none for the crowd of a stage.
Color blood_of(const Entity& self)
{
    if (self.is<actor>())
        return self.as<actor>().blood;
    return self.is<creature>() ? self.as<creature>().blood : c_white;
}

void gore(Entity& self, Color c)
{
    Game& g = self.game();
    if (self.is<boss_ground>() || self.is<boss_fly>()) {
        for (int n = 0; n < 3; ++n)
            particle_meat_create(g, self.x, self.y, c, boss_gore_scale);
        sc_particle_wave(g, self.x, self.y, boss_gore_wave, c);
        return;
    }
    if (!self.is<actor>() && g.game_mode != mode_arena)
        return;
    for (int n = g.random.irange(2, 3); n > 0; --n)
        particle_meat_create(g, self.x, self.y, c, 1);
}

} // namespace

void sc_drop_meat(Entity& self)
{
    Game& g = self.game();
    const Color c = blood_of(self);
    sc_drop_meat_chunks(self, c);
    gore(self, c);
    g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_blood, self.x, self.y, meat_blood, c);
    sc_sound(g, {"snd_crash_1", "snd_crash_2", "snd_crash_3"}, &self);
}

void sc_drop_meat_chunks(Entity& self, Color /*blood*/)
{
    hook_note(self.game(), "sc_drop_meat_chunks");
}

void sc_drop_body(Entity& self)
{
    hook_note(self.game(), "sc_drop_body");
}

void sc_cap(Entity& self)
{
    hook_note(self.game(), "sc_cap");
}

void sc_drop_weapon(Entity& self)
{
    hook_note(self.game(), "sc_drop_weapon");
}

void sc_kill_drop(Entity& self)
{
    hook_note(self.game(), "sc_kill_drop");
}

void sc_drop_money(Entity& self)
{
    hook_note(self.game(), "sc_drop_money");
}

} // namespace qx3
