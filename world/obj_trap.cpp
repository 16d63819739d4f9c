/*
 * Turns a touch into damage and blood. A contact must pass the pause, the trap's reach and its
 * target list; then a living victim stains the trap and the damage follows. Derived traps change
 * the outcome through `reaches` and `bleed` and leave the order to the shared contact function.
 */
#include "world/obj_trap.h"

#include "combat/damage.h"
#include "core/kind_names.h"
#include "engine/maths.h"
#include "presentation/blood_marks.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/obj_wall.h"
#include "world/targeting.h"

namespace qx3 {

void obj_trap::on_create()
{
    sc_param_damage(*this, kind_trap);
}

std::vector<Kind> obj_trap::collision_kinds() const
{
    std::vector<Kind> out{kind_of<actor>()};
    // There may be no creature kind to name, and an empty kind must not enter the list.
    if (const Kind creature = named_creature())
        out.push_back(creature);
    return out;
}

void obj_trap::on_collision(Instance& other, Kind /*with*/)
{
    sc_collision_trap(*this, other.as<Entity>());
}

void obj_trap::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["mark"] = mark ? 1.0 : 0.0;
    // `none` stands for no colour, which a marked trap can also have when its victim does not
    // bleed.
    fields["mark_color"] = mark_color ? static_cast<double>(*mark_color) : double(none);
}

void sc_collision_trap(obj_trap& self, Entity& toucher)
{
    if (self.game().pause || !self.reaches(toucher))
        return;
    if (!sc_object_check(toucher.kind(), self.target_type))
        return;
    // Tested before the damage lowers the health, so the killing touch still stains, while a body
    // already at zero leaves no more blood.
    if (toucher._health > 0)
        self.bleed(toucher);
    sc_target_damage(toucher, self.damage, self.kill_id);
}

std::optional<Color> blood_of(const Entity& body)
{
    if (body.is<actor>())
        return body.as<actor>().blood;
    return std::nullopt;
}

std::vector<obj_trap*> traps_seeing(const obj_trap& self, Kind kind, const Entity& victim)
{
    std::vector<obj_trap*> out;
    World& w = self.world();
    const Box v = victim.box();
    // Distance and sight are measured between box centres, as an origin may lie at a corner or an
    // end.
    const double vx = (v.left + v.right) / 2, vy = (v.top + v.bottom) / 2;
    for (Instance* i : w.all(kind)) {
        const Box b = i->box();
        const double tx = (b.left + b.right) / 2, ty = (b.top + b.bottom) / 2;
        // `self` lends only its world and radius; it is listed too when it is of `kind` and passes
        // both tests. A trap exactly at the radius counts.
        if (point_distance(tx, ty, vx, vy) > self.mark_radius)
            continue;
        if (w.on_segment(tx, ty, vx, vy, kind_of<obj_wall>()))
            continue;
        out.push_back(&i->as<obj_trap>());
    }
    return out;
}

void stain(obj_trap& trap, const Entity& victim)
{
    trap.mark = true;
    trap.mark_color = blood_of(victim);
    sc_mark_trap_math(trap);
}

} // namespace qx3
