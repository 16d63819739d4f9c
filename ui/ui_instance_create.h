#pragma once
// Creating a screen element: created like any object, then tagged with the screen being built
// once its creation handler has run, so the handler still sees its own default code.

#include "core/game.h"

namespace qx3 {

template <class T> T& ui_instance_create(Game& g, double x, double y)
{
    T& made = g.create<T>(x, y);
    made.ui_type = g.ui_tag;
    return made;
}

} // namespace qx3
