/*
 * Resets the hero's jetpack record and, step by step, plays its sound, emits exhaust and swings
 * the exhaust hue. The hue moves even while the jetpack is off.
 */
#include "world/jetpack.h"

#include "presentation/particles.h"
#include "presentation/sound.h"
#include "world/actor.h"

namespace qx3 {

void sc_jetpack_actor_set(actor& self)
{
    // Replacing the whole record also empties the charge and its capacity, so those must be filled
    // afterwards.
    self.ds_jetpack = {};
    self.ds_jetpack.color = self.game().random.irange(0, 128);
}

} // namespace qx3

namespace qx3 {

void sc_jetpack_actor_way(actor& self)
{
    JetpackRecord& j = self.ds_jetpack;
    Random& r = self.game().random;
    if (j.active) {
        // A draw of 8 puts the next sound 9 steps later; the count stands still while the jetpack
        // is off.
        if (j.sound_timer == 0) {
            j.sound_timer = r.irange(j.sound_duration[0], j.sound_duration[1]);
            sc_sound(self.game(), {j.sound[static_cast<size_t>(r.irange(0, 1))]});
        } else {
            --j.sound_timer;
        }
        for (double side : {-1.0, 1.0})
            for (int n = 0; n < 2; ++n)
                jetpack_exhaust_particle(self, self.x + side * self.width / 2 + r.range(-4, 4),
                                         self.y + self.height + r.range(-4, 4), j.color);
    }
    j.color += r.choose({1.0, 0.5, 0.0}) * j.color_sign;
    // At 127.5 a step of 1 is cut to 128 and the direction turns.
    if (j.color >= j.color_range[1]) {
        j.color = j.color_range[1];
        j.color_sign = -j.color_sign;
    } else if (j.color <= j.color_range[0]) {
        j.color = j.color_range[0];
        j.color_sign = -j.color_sign;
    }
}

} // namespace qx3
