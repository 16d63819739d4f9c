/*
 * Bobs the arrow by setting y afresh each step from ystart plus the animation's offset, so the
 * movement cannot drift.
 */
#include "presentation/particle_finish_arrow.h"

#include "core/game.h"
#include "presentation/animation.h"

namespace qx3 {

void particle_finish_arrow::on_create()
{
    Game& g = game();
    sprite = g.sprites.find("s_particle_finish_arrow");
    sc_anim_item_set(g, ds_anim_item, 24, 2);
}

void particle_finish_arrow::on_step()
{
    y = ystart + sc_anim_item(ds_anim_item);
}

} // namespace qx3
