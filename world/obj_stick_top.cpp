#include "world/obj_stick_top.h"

#include "presentation/sound.h"
#include "world/actor.h"
#include "world/gadgets.h"

#include <cmath>

namespace qx3 {

void obj_stick_top::on_create()
{
    if (sprite == no_sprite)
        sprite = game().sprites.find("s_obj_stick_top");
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
