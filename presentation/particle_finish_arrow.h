#pragma once
// The arrow that bobs over an open finish, pointing the way; it bobs through a pause too, and
// its finish removes it when taken.

#include "world/anim_records.h"
#include "world/entity.h"

namespace qx3 {

class particle_finish_arrow : public Entity {
public:
    QX3_KIND(particle_finish_arrow, Entity)

    void on_create() override;
    void on_step() override;

    AnimItem ds_anim_item;
};

} // namespace qx3
