#pragma once
// Stands in for a kind a map names that the game does not have, so the room still loads
// with the object kept where the map put it.

#include "engine/instance.h"

namespace qx3 {

class placeholder : public Instance {
public:
    QX3_KIND(placeholder, Instance)
    void on_draw() override {}

    std::string kind_name;
};

} // namespace qx3
