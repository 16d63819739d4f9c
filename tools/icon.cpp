// Paints the game's desktop icon from its own pictures: the first hero on a round badge of
// the levels' backdrop blue, at the icon theme's 256 px size.
//
//     qx3_icon qx3.png

#include "tools/one_picture.h"

#include <algorithm>
#include <iostream>

namespace qx3 {
namespace {

constexpr int icon_size = 256;
constexpr const char* icon_hero = "s_actor_1_qx1";

class icon : public Instance {
public:
    QX3_KIND(icon, Instance)
    void on_draw() override {}
    void on_draw_gui() override
    {
        Draw& d = world().draw;
        const double c = icon_size / 2.0;
        d.color = 0x2A1E12;
        d.circle(c, c, c - 4);
        d.color = 0x805C3E;
        d.circle(c, c, c - 16);
        const SpriteId hero = world().sprites.find(icon_hero);
        if (hero == no_sprite)
            return;
        const SpriteInfo& s = world().sprites[hero];
        const double scale = 0.7 * icon_size / std::max(s.width, s.height);
        const double left = c - s.width * scale / 2, top = c - s.height * scale / 2;
        d.sprite(hero, 0, left + s.xorigin * scale, top + s.yorigin * scale, scale, scale);
    }
};

} // namespace
} // namespace qx3

int main(int argc, char** argv)
{
    using namespace qx3;
    if (argc != 2) {
        std::cerr << "usage: qx3_icon FILE.png\n";
        return 2;
    }
    World w;
    enter_picture_room(w, "icon");
    w.create<icon>(0, 0);
    w.display.gui_width = w.display.gui_height = icon_size;
    return save_one_frame(w, "qx3_icon", argv[1]) ? 0 : 1;
}
