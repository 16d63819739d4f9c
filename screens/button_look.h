#pragma once
// A menu button's look: its picture, whose whole box is where it is touched.

#include "core/game.h"
#include "ui/button.h"
#include "ui/text.h"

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

// A shown button's plate with its caption on it (see sc_draw_button_caption).
inline void sc_draw_captioned_button(button& b, std::string_view key, double smallest)
{
    if (!b.active)
        return;
    Game& g = b.game();
    g.draw.sprite(b.sprite, 0, b.x, b.y, b.xscale, b.yscale, 0, c_white, b.alpha);
    sc_draw_button_caption(g, key, b.x, b.y, smallest);
}

} // namespace qx3
