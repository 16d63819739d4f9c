#pragma once
// A piece of a broken launcher: it tumbles like meat, lies twelve seconds and fades.

#include "combat/obj_meat.h"

namespace qx3 {

class obj_launcher_crash : public obj_meat {
public:
    QX3_KIND(obj_launcher_crash, obj_meat)
    void on_create() override;
    void on_draw() override;
};

} // namespace qx3
