#pragma once
// A secret: a collectible picture hidden in a level. Each picture is found once, in one
// variant of one room; a secret found before stays where it was, dimmed, and once every
// picture is found an unfound secret is not there at all.

#include "world/anim_records.h"
#include "world/entity.h"

namespace qx3 {

class obj_secret : public Entity {
public:
    QX3_KIND(obj_secret, Entity)
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
    void on_create() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    // Not yet found here.
    bool active = true;
    int picture = none;
    double tilt = 0;
    double scale = 0.75;
    AnimItem ds_anim_item;
    SoundName sound = "snd_secret_1";
};

// Run by a secret at its creation: it shows the picture found here before, inactive, or
// draws one found nowhere yet, or leaves the level when none is left.
void sc_secret_skin(obj_secret& self);

} // namespace qx3
