/*
 * Keeps the loose parts of a boss as separate entities that the boss reaches through a list of
 * ids. A part only advances its own wobble. The functions below create parts, move them to the
 * boss, draw them and destroy them, so the list has to stay with the boss until the clear.
 */
#include "presentation/boss_5_particle.h"

#include "core/game.h"
#include "presentation/animation.h"

namespace qx3 {
namespace {

// Calls `f` with each part of the list that is still there.
template <class F> void each_part(World& w, const std::vector<Id>& list, F&& f)
{
    // An id whose part has gone, or that now names another kind, is skipped, so the list may hold
    // stale ids.
    for (Id id : list)
        if (Instance* part = w.find(id); part && part->is<boss_5_particle>())
            f(part->as<boss_5_particle>());
}

} // namespace

void boss_5_particle::on_create()
{
    sc_anim_jelly_set(game(), ds_anim_jelly, 0.2, 0.02);
}

void boss_5_particle::on_step()
{
    sc_anim_jelly(ds_anim_jelly);
}

void sc_boss_5_particle(Entity& self, std::vector<Id>& particle_list, double dx, SpriteId sprite,
                        double scale)
{
    auto& part = self.game().create<boss_5_particle>(self.x, self.y);
    part.depth = self.depth + 1;
    part.x_add = dx * scale;
    part.sprite = sprite;
    part.skin_scale = scale;
    particle_list.push_back(part.id());
}

void sc_boss_5_particle_move(Entity& self, const std::vector<Id>& particle_list)
{
    each_part(self.world(), particle_list, [&](boss_5_particle& part) {
        part.x = self.x;
        part.y = self.y;
    });
}

void sc_boss_5_particle_draw(Entity& self, const std::vector<Id>& particle_list, double facing,
                             Color color)
{
    Draw& d = self.world().draw;
    each_part(self.world(), particle_list, [&](const boss_5_particle& part) {
        // The wobble multiplies the width and divides the height, which keeps the area: 1.25 draws
        // a part 1.25 times as wide and 0.8 times as high.
        const double jelly = part.ds_anim_jelly.scale;
        d.sprite(part.sprite, 0, part.x + part.x_add * facing, part.y,
                 part.skin_scale * jelly * facing, part.skin_scale / jelly, 0, color);
    });
}

void sc_boss_5_particle_clear(Entity& self, std::vector<Id>& particle_list)
{
    each_part(self.world(), particle_list,
              [&](boss_5_particle& part) { self.world().destroy(part); });
    particle_list.clear();
}

} // namespace qx3
