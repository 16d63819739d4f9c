// The hero's looks from the hero table's entry of the hero he plays.

#include "world/actor.h"

#include "presentation/particles.h"

namespace qx3 {

void sc_skin_actor(actor& self)
{
    Game& g = self.game();
    const ActorEntry* e = g.ds_actor.find(g.ds_actor.current);
    if (!e)
        return;
    self.sprite = g.sprites.find(e->skin);
    self.blood = e->blood;
    self.mark = static_cast<int>(self.blood);
    self.cap = e->cap;
    self.gender = e->gender;
    sc_particle_aura_set(self, {.color = e->aura});
}

} // namespace qx3
