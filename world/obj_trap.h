#pragma once
// The base of the traps, and the side credited with every kill a trap, a fall or a crush
// makes.

#include "world/entity.h"

namespace qx3 {

class obj_trap : public Entity {
public:
    QX3_KIND(obj_trap, Entity)
    void on_create() override;
};

} // namespace qx3
