#include "combat/damage.h"

#include "combat/death.h"
#include "presentation/sound.h"
#include "world/actor.h"

#include <algorithm>

namespace qx3 {
namespace {

// The arena hero's last stand: a blow that takes him from above three quarters of his health
// to nothing leaves him, 80 times in 101, a sliver of it and a moment's invulnerability.
constexpr double last_stand_from = 0.75;
constexpr int last_stand_chance = 80;
constexpr int last_stand_shield = 3;

void last_stand(Entity& hero, double health_before)
{
    Game& g = hero.game();
    if (g.game_mode != mode_arena || hero._health > 0 ||
        health_before <= last_stand_from * hero.health_max)
        return;
    if (g.random.irange(0, 100) >= last_stand_chance)
        return;
    hero._health = g.random.choose({0.01, 0.05}) * hero.health_max;
    hero.damage_shield = last_stand_shield;
}

// The hero's hit sound, not begun again while it still plays (a beam hits every step).
void beat_sound(actor& hero)
{
    Audio& audio = hero.game().audio;
    if (!audio.playing(audio.sounds.find(hero.sound_beat)))
        sc_sound(hero.game(), {hero.sound_beat});
}

// A finite blow: the shield takes what it can, health the rest.
void wound(Entity& target, double amount)
{
    const double health_before = target._health;
    const double absorbed = std::min(target._shield, amount);
    target._shield -= absorbed;
    target._health = std::max(0.0, target._health - (amount - absorbed));
    if (!target.is<actor>())
        return;
    last_stand(target, health_before);
    beat_sound(target.as<actor>());
}

} // namespace

void sc_target_damage(Entity& target, double amount, Kind attacker)
{
    if (target.game().win || target._health <= 0)
        return;
    if (target.particle_damage)
        target._particle_damage -= amount;
    if (amount > 0)
        target._status = status_active;
    if (amount >= infinite) {
        target._health = 0;
        target._shield = 0;
    } else if (target.damage_shield <= 0) {
        wound(target, amount);
    }
    if (target._health > 0)
        return;
    target.killer = attacker;
    sc_target_crash(target);
}

void sc_regeneration(Entity& self)
{
    count_down(self.damage_shield);
    const double health_before = self._health;
    self._health =
        std::max(self._health, std::min(self.health_max, self._health + self.health_regen));
    if (self.particle_damage)
        self._particle_health += self._health - health_before;
    self._shield =
        std::max(self._shield, std::min(self.shield_max, self._shield + self.shield_regen));
}

} // namespace qx3
