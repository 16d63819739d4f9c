// Writes a contact sheet of every sprite the game paints, each frame side by side with the
// sprite's name under it, so the look of the whole game can be reviewed at a glance.
//
//     qx3_contact_sheet sheet.png

#include "assets/fonts.h"
#include "tools/one_picture.h"

#include <algorithm>
#include <iostream>

namespace qx3 {
namespace {

constexpr int sheet_width = 2048, gap = 16, label = 22;

struct Cell {
    SpriteId sprite;
    double x, y;
};

// Lays the sprites out in rows; answers the sheet's height.
int lay_out(World& w, std::vector<Cell>& cells)
{
    double x = gap, y = gap, row = 0;
    for (SpriteId id = 0; id < w.sprites.size(); ++id) {
        const SpriteInfo& s = w.sprites[id];
        const double name = w.draw.text_width(s.name) * 0.5;
        const double width =
            std::min<double>(std::max<double>(s.width * s.frames, name), sheet_width - 2 * gap);
        if (x + width > sheet_width - gap) {
            x = gap;
            y += row + label + gap;
            row = 0;
        }
        cells.push_back({id, x, y});
        x += width + gap;
        row = std::max<double>(row, s.height);
    }
    return static_cast<int>(y + row + label + gap);
}

class contact_sheet : public Instance {
public:
    QX3_KIND(contact_sheet, Instance)
    void on_draw() override {}
    void on_draw_gui() override
    {
        Draw& d = world().draw;
        d.color = 0x302828;
        d.rect(0, 0, sheet_width, world().display.gui_height);
        for (const Cell& c : cells) {
            const SpriteInfo& s = world().sprites[c.sprite];
            d.color = 0x584848;
            d.rect(c.x, c.y, c.x + s.width * s.frames, c.y + s.height);
            for (int f = 0; f < s.frames && (f + 1) * s.width <= sheet_width; ++f)
                d.sprite(c.sprite, f, c.x + f * s.width + s.xorigin, c.y + s.yorigin);
            d.font = font_1;
            d.color = c_white;
            d.text(c.x, c.y + s.height + 2, s.name, 0.5, 0.5);
        }
    }
    std::vector<Cell> cells;
};

} // namespace
} // namespace qx3

int main(int argc, char** argv)
{
    using namespace qx3;
    if (argc != 2) {
        std::cerr << "usage: qx3_contact_sheet FILE.png\n";
        return 2;
    }
    World w;
    enter_picture_room(w, "contact_sheet");
    sc_font_config(w);
    auto& sheet = w.create<contact_sheet>(0, 0);
    w.display.gui_width = sheet_width;
    w.display.gui_height = lay_out(w, sheet.cells);
    return save_one_frame(w, "qx3_contact_sheet", argv[1]) ? 0 : 1;
}
