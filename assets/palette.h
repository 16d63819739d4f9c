#pragma once
// The level pictures' small palette and the way a painting joins the catalogue.

#include "assets/art.h"
#include "assets/canvas.h"

namespace qx3 {

// Warm stone, wood, steel, gold, a signal red, leaves and glass.
inline constexpr Color stone = 0x7890A8, wood = 0x3F7FC0, steel = 0xA89888, gold = 0x30C8F8,
                       signal = 0x3030E0, leaf = 0x40B060, glass = 0xF0D060, lava = 0x1878F8;

using Paint = std::function<void(Canvas&, int)>;

inline void add(std::vector<Art>& art, const std::string& name, int w, int h, double xo, double yo,
                int frames, Paint paint, Box mask = {})
{
    Art a;
    a.info = {name, w, h, xo, yo, frames, mask};
    a.paint = std::move(paint);
    art.push_back(std::move(a));
}

} // namespace qx3
