// The hero's looks from the hero he plays. Until the hero table is part of the game state,
// every hero wears the first hero's skin, hat and blood.

#include "world/actor.h"

namespace qx3 {

void sc_skin_actor(actor& self)
{
    const SpriteId skin = self.game().sprites.find("s_actor_1_qx1");
    if (skin != no_sprite)
        self.sprite = skin;
    self.blood = 2039803;
    self.mark = static_cast<int>(self.blood);
    self.cap = {"s_cap_1"};
    self.gender = gender_male;
}

} // namespace qx3
