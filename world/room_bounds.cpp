/*
 * Clamps a body to the room, handling one edge per call: the sides first, then the top, then the
 * bottom. A body past a corner needs a second call for the other axis.
 */
#include "world/room_bounds.h"

#include "combat/damage.h"
#include "world/obj_trap.h"

namespace qx3 {

void sc_moving_room_outside(Entity& self, int shape, int bottom)
{
    const bool ground = shape == kind_ground;
    const double w = ground ? self.width : 2 * self.body_radius;
    const double h = ground ? self.height : 2 * self.body_radius;
    const double room_w = self.world().room_width(), room_h = self.world().room_height();
    const bool left = self.x - w / 2 < 0, right = self.x + w / 2 > room_w;
    if (left || right) {
        // A body 40 px wide at x 10 reaches to -10, so it is set to 20 and just touches the edge.
        self.x = left ? w / 2 : room_w - w / 2;
        (ground ? self._hspeed : self.hspeed) = 0;
        return;
    }
    if (self.y - h / 2 < 0) {
        self.y = h / 2;
        (ground ? self._vspeed : self.vspeed) = 0;
        return;
    }
    if (self.y + h / 2 <= room_h)
        return;
    self.y = room_h - h / 2;
    // Round bodies simply stop here, whatever `bottom` says.
    if (!ground)
        self.vspeed = 0;
    else if (bottom == infinite)
        sc_target_damage(self, infinite, kind_of<obj_trap>());
    else
        self.world().destroy(self);
}

} // namespace qx3
