#include "world/obj_stick_top.h"

#include "presentation/sound.h"
#include "world/actor.h"
#include "world/gadgets.h"

#include <cmath>

namespace qx3 {
namespace {

// How far below its top a drop falls from, and the chance in 101 of one per unit of length.
constexpr double drip_below = 12;
constexpr int drip_chance = 1;

} // namespace

void obj_stick_top::on_create()
{
    if (sprite == no_sprite)
        sprite = game().sprites.find("s_obj_stick_top");
}

// Drops fall from along its length, more of them from a longer strip.
void obj_stick_top::on_step()
{
    Game& g = game();
    if (g.pause || !drips || sprite == no_sprite)
        return;
    const int length = static_cast<int>(std::abs(sprite_info().width * xscale));
    const double top = box().top;
    for (int unit = 0; unit < static_cast<int>(std::abs(xscale)); ++unit) {
        if (g.random.irange(0, 100) >= drip_chance)
            continue;
        g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_stick_top,
                         box().left + g.random.irange(0, length), top + drip_below, 1, drip_color);
    }
}

std::vector<Kind> obj_stick_top::collision_kinds() const
{
    return gadget_bodies();
}

void obj_stick_top::on_collision(Instance& other, Kind /*with*/)
{
    if (!game().pause && gadget_moves(other))
        sc_collision_stick(other.as<Entity>(), *this);
}

void sc_collision_stick(Entity& self, const obj_stick_top& strip)
{
    if (self.is<actor>())
        self._stick_top = true;
    else
        self._sticker = strip.brake;
    if (std::abs(self.x - self.xprevious) <= 1)
        return;
    Game& g = self.game();
    if (!g.audio.playing(g.audio.sounds.find("snd_stick_1")))
        sc_sound(g, {"snd_stick_1"}, &strip);
}

} // namespace qx3
