/*
 * Paints each challenge card from its number alone: the number picks one of eight scenes and,
 * through products and remainders, places the discs and platforms. The border is drawn last, so it
 * covers whatever reaches the picture's edge.
 */
#include "assets/preview_art.h"

#include "assets/palette.h"

namespace qx3 {
namespace {

constexpr int width = 256, height = 144;

// Skies of the visual themes, each with its ground.
struct Scene {
    Color sky, ground;
};
const Scene scenes[] = {{0xE0B070, 0x5090C0}, {0x6080F0, 0x406090}, {0x302020, 0x605050},
                        {0x80D0A0, 0x408050}, {0xA0E0F0, 0x3070B0}, {0x604040, 0x4060A0},
                        {0xD0D0D0, 0x707070}, {0x90B060, 0x306040}};

void preview(Canvas& c, int n)
{
    const Scene& s = scenes[n % 8];
    c.rect(0, 0, width, height, s.sky);
    c.circle(40 + (n * 37) % 170, 30, 14, shade(s.sky, 0.5));
    // Platforms placed by the number, so every card differs and stays the same.
    for (int k = 0; k < 4; ++k) {
        // The remainders keep x within 0 to 199 and y within 60 to 109, so a platform 56 wide
        // stays inside the 256 and ends above the ground at 124. Card 1 has its first platform at
        // (53, 89) and its second at (124, 62).
        const double x = (n * 53 + k * 71) % 200, y = 60 + (n * 29 + k * 23) % 50;
        c.round_rect(x - 1, y - 1, 58, 14, 3, ink);
        c.round_rect(x, y, 56, 12, 3, s.ground);
    }
    c.rect(0, 124, width, 20, ink);
    c.rect(0, 126, width, 18, s.ground);
    c.outlined_circle(24 + (n * 19) % 200, 112, 9, gold);
    c.rect(0, 0, width, 3, ink);
    c.rect(0, height - 3, width, 3, ink);
    c.rect(0, 0, 3, height, ink);
    c.rect(width - 3, 0, 3, height, ink);
}

} // namespace

void add_preview_art(std::vector<Art>& art)
{
    // The lambda takes n by value, because the stored paint outlives this loop's variable.
    for (int n = 1; n <= 23; ++n)
        add(art, "s_preview_" + std::to_string(n), width, height, width / 2.0, height / 2.0, 1,
            [n](Canvas& c, int) { preview(c, n); });
}

} // namespace qx3
