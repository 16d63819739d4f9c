/*
 * Dissolves connected tiles in a wave driven by two clocks. A timer event makes a tile active and
 * arms its spread. The step then sets a one-step timer on touching tiles that are still inactive,
 * while the tile's own health drains until it is destroyed. A builder lays tiles as a grid and
 * removes itself.
 */
#include "world/obj_wall_chain.h"

#include "core/create.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "world/entity_setup.h"
#include "world/obj_wall_zone.h"

#include <algorithm>

namespace qx3 {

void obj_wall_chain::on_create()
{
    obj_wall_static::on_create();
    Game& g = game();
    mark = false;
    health_add = 5;
    _health = 100;
    active = false;
    chain_timer = 15;
    sound = g.random.choose<std::string>({"snd_chain_2", "snd_chain_3"});
    frame_speed = 0;
    frame = g.random.irange(0, std::max(0, sprite_info().frames - 1));
}

void obj_wall_chain::on_timer(int n)
{
    // A tile that is already active ignores further set-offs, so a neighbour cannot restart its
    // spread or replay its sound.
    if (n != timer_chain_set_off || active)
        return;
    active = true;
    visible = false;
    effect_create(*this, "particle_wall_chain");
    sc_sound(game(), {sound}, this);
    // With the neighbour's own one-step set-off, the chain moves on a tile every
    // `chain_timer` steps.
    spread.arm(world(), chain_timer - 1);
}

void obj_wall_chain::on_step()
{
    if (game().pause) {
        spread.hold();
        return;
    }
    World& w = world();
    if (spread.due(w))
        for (obj_wall* near : walls_touching(*this, kind_of<obj_wall_chain>()))
            if (!near->as<obj_wall_chain>().active)
                near->timer[timer_chain_set_off] = 1;
    if (!active)
        return;
    // The spread has to come due before health runs out: it is armed for 14 steps, and 100 health
    // at 5 a step lasts 20. A `health_add` of 10 would destroy the tile after 10 steps and break
    // the chain.
    _health = std::max(0.0, _health - health_add);
    if (_health > 0)
        return;
    // Made before the tile is destroyed, since the zone takes its place and size from it.
    sc_wall_zone(*this, kind_static);
    w.destroy(*this);
}

void obj_wall_chain_lock::on_create()
{
    obj_wall_chain::on_create();
    // Set after the base creation, which would otherwise overwrite it with a random chain sound.
    sound = "snd_chain_1_lock";
}

SpriteId obj_wall_chain_zone::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find("s_mask_48");
}

void obj_wall_chain_zone::on_create()
{
    Game& g = game();
    mask = mask_48(g);
    const Box area = box();
    const int columns = builder_cells(xscale, size);
    const int rows = builder_cells(yscale, size);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto& tile =
                instance_create<obj_wall_chain>(g, area.left + c * size, area.top + r * size);
            tile.set_size(size, size);
            tile.xstart = tile.x;
            tile.ystart = tile.y;
        }
    world().destroy(*this);
}

} // namespace qx3
