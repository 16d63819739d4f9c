#pragma once
// A menu button's look: its picture, whose whole box is where it is touched.

#include "core/game.h"
#include "ui/button.h"

#include <string_view>

namespace qx3 {

inline void sc_button_look(button& b, std::string_view picture)
{
    b.sprite = b.game().sprites.find(picture);
    b.mask = no_sprite;
}

// The button drawn and touched at this size, whatever its picture's.
inline void sc_button_size(button& b, double width, double height)
{
    const SpriteInfo& s = b.game().sprites[b.sprite];
    if (s.width <= 0 || s.height <= 0)
        return;
    b.xscale = width / s.width;
    b.yscale = height / s.height;
}

} // namespace qx3
