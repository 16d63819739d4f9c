#pragma once
// The sticker base: every screen element that is not pressed (pictures, texts, fills). It
// draws nothing in the world; its children draw in screen space while their screen is shown.

#include "engine/instance.h"

namespace qx3 {

class sticker : public Instance {
public:
    QX3_KIND(sticker, Instance)

    void on_draw() override {}

    int ui_type = 0;
    bool active = false;
};

} // namespace qx3
