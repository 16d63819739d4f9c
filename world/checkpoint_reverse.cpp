/*
 * Carries orbs touching a vertical zone back and forth between its two ends. Creation turns
 * position and scale into the end heights; after that, each unpaused contact runs one step of
 * travel or of rest. Heading, speed sign and rest counter are kept on the mover, not on the orb.
 */
#include "world/checkpoint_reverse.h"

#include "world/entity_setup.h"
#include "world/obj_checkpoint_study.h"

namespace qx3 {
namespace {

constexpr double cell = 48;
// The zone hangs from its position, so its box is the stretch the orbs travel.
constexpr const char* zone_mask = "s_mask_48_corner";

} // namespace

SpriteId checkpoint_reverse::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find(zone_mask);
}

void checkpoint_reverse::on_create()
{
    mask = square_48(game(), zone_mask, 0);
    sprite = no_sprite;
    // Index 0 is the top and 1 the bottom; a yscale of 4 gives a run of 192 pixels, 12 steps at
    // the default speed.
    reverse = {y, y + yscale * cell};
}

std::vector<Kind> checkpoint_reverse::collision_kinds() const
{
    return {kind_of<obj_checkpoint_study>()};
}

void checkpoint_reverse::on_collision(Instance& other, Kind /*with*/)
{
    if (!game().pause)
        sc_checkpoint_reverse(*this, other);
}

void sc_checkpoint_reverse(checkpoint_reverse& self, Instance& orb)
{
    if (self._timer > 0) {
        count_down(self._timer);
        return;
    }
    orb.y += self.add;
    const bool down = self.index == heading_down;
    const double end = self.reverse[down ? 1 : 0];
    if (down ? orb.y < end : orb.y > end)
        return;
    // Snapping drops the overshoot, and the speed's sign must flip together with the heading,
    // which picks the end to test.
    orb.y = end;
    self.add = -self.add;
    self.index = down ? heading_up : heading_down;
    self._timer = self.timer_rest;
}

} // namespace qx3
