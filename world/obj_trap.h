#pragma once
// The base of the traps, and the side credited with every kill a trap, a fall or a crush
// makes. A trap kills the hero and walking creatures that touch it, never flyers; the traps
// that keep their victims' blood say how by `bleed`.

#include "world/entity.h"

#include <optional>

namespace qx3 {

class obj_trap : public Entity {
public:
    QX3_KIND(obj_trap, Entity)
    void on_create() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void describe(ValueMap& fields) const override;

    // Whether a touching body is within the trap's reach; a box contact is enough.
    virtual bool reaches(const Entity& /*toucher*/) const { return true; }
    // Stains this trap, and those it shares blood with, with the victim's blood.
    virtual void bleed(Entity& /*victim*/) {}

    bool mark = false;
    std::optional<Color> mark_color;
    double mark_radius = 144;
    int mark_id = 0;
};

// The trap's contact with the hero or a creature, run as the trap.
void sc_collision_trap(obj_trap& self, Entity& toucher);

// A body's blood colour, none for a body that does not bleed.
std::optional<Color> blood_of(const Entity& body);

// The traps of a kind within the radius of the victim whose line to it meets no wall.
std::vector<obj_trap*> traps_seeing(const obj_trap& self, Kind kind, const Entity& victim);

// Marks a trap with the victim's blood, kept for a restart of the level.
void stain(obj_trap& trap, const Entity& victim);

} // namespace qx3
