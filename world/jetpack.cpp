#include "world/jetpack.h"

#include "world/actor.h"

namespace qx3 {

void sc_jetpack_actor_set(actor& self)
{
    self.ds_jetpack = {};
    self.ds_jetpack.color = self.game().random.irange(0, 128);
}

} // namespace qx3
