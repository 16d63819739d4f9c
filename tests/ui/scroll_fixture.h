#pragma once
// A screen's row of cards as the game's screens lay them out: horizontal, margins of 192 and
// a view over the whole width from 96 below the top to 96 above the bottom.

#include "core/codes.h"
#include "core/create.h"
#include "ui/controller_scroll.h"

namespace qx3::test {

inline controller_scroll& game_list(Game& g, int code)
{
    g.ui_tag = code;
    auto& list = ui_instance_create<controller_scroll>(g, 0, 0);
    sc_scroll_set(list, scroll_horizontal, 192, 192, 0, g.sW, 96, g.sH - 192);
    return list;
}

// Adds a card of kind T whose touch area is `length` wide and 192 high, named `name`.
template <class T> T& card(controller_scroll& list, const std::string& name, double length = 192)
{
    T& c = sc_scroll_add<T>(list, length);
    c.xscale = length / 48;
    c.yscale = 4;
    c.name_id = name;
    return c;
}

} // namespace qx3::test
