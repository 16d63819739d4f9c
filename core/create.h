#pragma once
// Creating instances at the depth of their kind in the draw order, and screen elements
// tagged with the screen being built.

#include "core/depth_config.h"
#include "core/game.h"

namespace qx3 {

// Creates `kind` at world position (x, y); an invalid kind creates nothing.
Instance* instance_create(Game& g, double x, double y, Kind kind);
template <class T> T& instance_create(Game& g, double x, double y)
{
    return g.create<T>(x, y, sc_depth_config(kind_of<T>()));
}

// As instance_create in screen space; once the element's creation has run it takes the
// screen being built as its screen code.
template <class T> T& ui_instance_create(Game& g, double x, double y)
{
    T& element = instance_create<T>(g, x, y);
    element.ui_type = g.ui_tag;
    return element;
}

// Puts the instance `steps` behind its kind's depth, where every room start leaves it.
inline void sc_depth_behind(Instance& inst, double steps)
{
    inst.depth += steps - inst.depth_own;
    inst.depth_own = steps;
}

// A sprite's unscaled width and height in pixels.
int sc_sw(const Game& g, SpriteId sprite);
int sc_sh(const Game& g, SpriteId sprite);

} // namespace qx3
