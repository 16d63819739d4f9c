#include "world/obj_trap.h"

#include "world/entity_setup.h"

namespace qx3 {

void obj_trap::on_create()
{
    sc_param_damage(*this, kind_trap);
}

} // namespace qx3
