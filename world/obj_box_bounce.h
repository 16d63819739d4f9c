#pragma once
// A bounce marker: a box that touches it is knocked back from it.

#include "engine/instance.h"

namespace qx3 {

class obj_box_bounce : public Instance {
public:
    QX3_KIND(obj_box_bounce, Instance)
};

} // namespace qx3
