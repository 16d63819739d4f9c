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

} // namespace qx3
