#include "assets/hud_art.h"

#include "assets/canvas.h"

namespace qx3 {
namespace {

constexpr Color pale = 0xF0E8E0, warm = 0x30B0F0, dark = 0x201818, trail = 0x3030C0;

void add(std::vector<Art>& art, const char* name, int w, int h, double xo, double yo, int frames,
         std::function<void(Canvas&, int)> paint)
{
    art.push_back({{name, w, h, xo, yo, frames, {}}, std::move(paint)});
}

} // namespace

void add_hud_art(std::vector<Art>& art)
{
    // Points right at angle 0; drawn turned toward the goal.
    add(art, "s_ui_cursor", 48, 48, 24, 24, 1, [](Canvas& c, int) {
        c.outlined_polygon({{44, 24}, {8, 6}, {16, 24}, {8, 42}}, warm, 3);
    });
    // A skull.
    add(art, "s_ui_kill", 64, 64, 32, 32, 1, [](Canvas& c, int) {
        c.outlined_circle(32, 28, 22, pale, 3);
        c.rect(22, 42, 20, 14, pale);
        c.circle(24, 28, 6, dark);
        c.circle(40, 28, 6, dark);
        c.rect(28, 46, 3, 8, dark);
        c.rect(34, 46, 3, 8, dark);
    });
    // The score plate: frame 0 while the hero's side leads or ties, 1 while it trails.
    add(art, "s_ui_frag", 192, 80, 96, 40, 2, [](Canvas& c, int frame) {
        c.outlined_round_rect(4, 4, 184, 72, 16, frame == 1 ? trail : dark, 3);
    });
}

} // namespace qx3
