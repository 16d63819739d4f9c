#pragma once
// The master controller's part in the screen model: the screen shown, and the release of the
// press lock once the finger that made a switch has lifted.

#include "engine/instance.h"

namespace qx3 {

class controller_total : public Instance {
public:
    QX3_KIND(controller_total, Instance)

    void on_create() override { persistent = true; }
    void on_timer(int n) override;

    int ui_type = 0;
};

} // namespace qx3
