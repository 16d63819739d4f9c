#pragma once
// The intro's checkpoint orbs: touching one carries the hero to the next orb of the lesson
// and shows the one after it, the next station to reach.

#include "world/entity.h"

namespace qx3 {

class actor;

class obj_checkpoint_study : public Entity {
public:
    QX3_KIND(obj_checkpoint_study, Entity)
    void place(const ValueReader& values) override;
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
    void on_create() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    int index = 1;
    double size = 1;
    SoundName sound = "snd_portal_2";
    AnimItem ds_anim_item;
};

// The hero's contact with an orb, run as the hero: he moves to the orb numbered one more,
// which goes; the one numbered two more shows; the touched one and those before it go.
void sc_collision_checkpoint_study(actor& self, const obj_checkpoint_study& orb);

} // namespace qx3
