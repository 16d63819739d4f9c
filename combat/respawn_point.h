#pragma once
// The hero's respawn point, recorded on safe ground, and the zones that rule where one may
// be: no-respawn zones over hazards and bricks, and placed respawn zones that, where a level
// has them, are the only places that count.

#include "world/entity.h"

#include <vector>

namespace qx3 {

// Forbids respawn points inside itself: a box centred on its position, 48 px at scale 1.
// A second zone laid exactly over it leaves one of the two.
class obj_respawn_zone_no : public Instance {
public:
    QX3_KIND(obj_respawn_zone_no, Instance)

    void on_create() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override {}
};

// Where a level has these, the hero's point is recorded only inside one. Touching one with
// an `index` removes those of smaller index, so the point moves on along the level.
class obj_respawn_zone_yes : public Instance {
public:
    QX3_KIND(obj_respawn_zone_yes, Instance)

    void place(const ValueReader& values) override;
    void on_create() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override {}
    void describe(ValueMap& fields) const override;

    int index = none;
    bool active = false;
};

// Run by the hero every unpaused step: records his point on a safe spot at most once every
// `respawn_timer` steps, and finishes a level without a finish on its first safe step once
// the win has held.
void sc_respawn_actor_math(Entity& self);
// Whether the spot passes the trap lasers' test: no turning or travelling beam touches him.
bool sc_respawn_actor_math_laser(Entity& self);
// Whether the spot passes the laser launchers' test: a wall hides him from every one.
bool sc_respawn_actor_math_launcher(Entity& self);
// Lays no-respawn zones over the ends of still lasers and the paths of moving saws and
// walls; run once, two steps after the level room starts.
void sc_respawn_zone(Game& g);

} // namespace qx3
