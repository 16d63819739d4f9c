/*
 * Gives a marker the 48-px mask as its shape and clears its sprite, so it has no picture.
 */
#include "world/obj_reverse.h"

#include "core/game.h"
#include "world/entity_setup.h"

namespace qx3 {

void obj_reverse::on_create()
{
    mask = mask_48(game());
    sprite = no_sprite;
}

SpriteId obj_reverse::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find("s_mask_48");
}

} // namespace qx3
