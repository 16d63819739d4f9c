#pragma once
// The loose parts of stage five's dragon: wings and tail that wobble on their own while they
// follow the boss, drawn by the boss behind itself, mirrored with its facing.

#include "world/anim_records.h"
#include "world/entity.h"

#include <vector>

namespace qx3 {

class boss_5_particle : public Entity {
public:
    QX3_KIND(boss_5_particle, Entity)

    void on_create() override;
    void on_step() override;
    // The boss draws its parts, so they do not draw themselves.
    void on_draw() override {}
    bool stops_while_paused() const override { return true; }

    // The offset from the boss, already times its scale, and the boss's scale.
    double x_add = 0;
    double skin_scale = 1;
    AnimJelly ds_anim_jelly;
};

// One part of the boss at its place, a depth behind it, `dx` (times the scale) to its side,
// added to the boss's list of parts.
void sc_boss_5_particle(Entity& self, std::vector<Id>& particle_list, double dx, SpriteId sprite,
                        double scale);
// In the boss's end step: every part takes its place.
void sc_boss_5_particle_move(Entity& self, const std::vector<Id>& particle_list);
// In the boss's draw, before its own sprite: every part's first frame, mirrored with the
// facing (1 or -1) and tinted with the colour.
void sc_boss_5_particle_draw(Entity& self, const std::vector<Id>& particle_list, double facing,
                             Color color);
// At the boss's clean-up: every part goes, and the list is emptied.
void sc_boss_5_particle_clear(Entity& self, std::vector<Id>& particle_list);

} // namespace qx3
