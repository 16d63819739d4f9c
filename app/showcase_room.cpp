/*
 * Builds a demonstration room as data and hands it to the world. add_showcase_room stacks a flat
 * colour, the tiles, a layer of sprites and a layer for instances, then places one
 * showcase_caption, which steers the view and writes the heading while the room runs. Sprites are
 * looked up by name during the building, so the catalogue must be filled beforehand, as prepare
 * does.
 */
#include "app/showcase_room.h"

#include "assets/fonts.h"
#include "engine/color_layer.h"
#include "engine/world.h"

#include <array>

namespace qx3 {
namespace {

constexpr int cell = 48, columns = 27, rows = 15;

// The room's plain camera, which shows the screen's shape of the room from its top-left
// corner, and the caption over the room in both fonts.
class showcase_caption : public Instance {
public:
    QX3_KIND(showcase_caption, Instance)
    void on_draw() override {}
    void on_begin_step() override
    {
        const Display& d = world().display;
        // Until the GUI has a size there are no proportions to follow, and the division below
        // could be by zero.
        if (d.gui_width <= 0 || d.gui_height <= 0)
            return;
        world().view.height = world().room_height();
        // The view takes the room's full height and the screen's proportions: at a height of 720,
        // a 1280x720 GUI gives a width of 1280.
        world().view.width = world().view.height * d.gui_width / d.gui_height;
    }
    void on_draw_gui() override
    {
        Draw& d = world().draw;
        const double middle = world().display.gui_width / 2.0;
        d.halign = align_center;
        d.valign = align_top;
        d.font = font_2;
        d.color = 0x40D0FF;
        d.text(middle, 24, "qx3 - the look of the game", 1, 1, 2);
        d.font = font_1;
        d.color = c_white;
        d.text(middle, 84, "heroes, walls, boxes, keys and the finish#1234567890 !?", 0.8, 0.8);
        d.halign = align_left;
    }
};

void put(Layer& l, const std::string& sprite, const World& w, double x, double y, double frame = 0,
         double xscale = 1)
{
    SpriteElement e;
    e.sprite = w.sprites.find(sprite);
    e.x = x;
    e.y = y;
    e.frame = frame;
    e.xscale = xscale;
    l.elements.push_back(e);
}

Layer tile_layer()
{
    Layer wall;
    wall.name = "wall";
    wall.depth = 100;
    wall.type = LayerType::tiles;
    wall.tiles = {"ts_wall_48", columns, rows, cell, cell, {}};
    wall.tiles.cells.resize(columns * rows);
    // The floor fills rows 12 to 14. The remainder plus one keeps tile numbers within 1 to 16;
    // column 2 of row 12 gives 1 + 50 % 16 = 3.
    for (int c = 0; c < columns; ++c)
        for (int r = 12; r < rows; ++r)
            wall.tiles.set(c, r, {1 + (c * 7 + r * 3) % 16});
    for (int c = 18; c < 24; ++c)
        wall.tiles.set(c, 8, {1 + c % 16});
    return wall;
}

} // namespace

void add_showcase_room(World& w)
{
    RoomData r;
    r.name = showcase_room;
    r.layers.push_back(color_layer(0xD8A860));
    r.layers.push_back(tile_layer());

    Layer things;
    things.name = "showcase";
    things.depth = 50;
    things.type = LayerType::elements;
    const double floor = 12 * cell;
    const std::array heroes = {"s_actor_1_qx1", "s_actor_6_qx1", "s_actor_3",  "s_actor_7",
                               "s_actor_4",     "s_actor_16",    "s_actor_13", "s_actor_17"};
    // Hero n stands at x = 80 + 76n, the last of the eight at 612; odd ones are mirrored, and the
    // frames cycle through 0 to 3.
    for (size_t n = 0; n < heroes.size(); ++n)
        put(things, heroes[n], w, 80 + n * 76.0, floor, static_cast<double>(n % 4), n % 2 ? -1 : 1);
    for (int n = 0; n < 3; ++n)
        put(things, "s_obj_wall_box", w, 720 + n * 48.0, floor - 24);
    // This box lies midway between the first two and one cell higher, stacked on both.
    put(things, "s_obj_wall_box", w, 744, floor - 72);
    put(things, "s_obj_key", w, 900, floor - 40);
    put(things, "s_obj_key", w, 1000, 8 * cell - 40);
    put(things, "s_obj_finish", w, 1180, floor - 48);
    put(things, "s_obj_wall_brick", w, 864, 8 * cell - 48.0);
    put(things, "s_obj_wall_brick", w, 816, 8 * cell - 48.0, 2);
    put(things, "s_item_gold", w, 1100, floor - 60);
    put(things, "s_item_crystal", w, 1140, floor - 100);
    put(things, "s_obj_jumper", w, 1040, floor);
    // The layer is copied here, so anything put into things after this line would not reach the
    // room.
    r.layers.push_back(things);

    Layer top;
    top.name = "instances";
    r.layers.push_back(top);
    Placement caption;
    caption.kind = kind_of<showcase_caption>();
    caption.kind_name = "showcase_caption";
    caption.layer = "instances";
    r.placements.push_back(caption);
    w.add_room(std::move(r));
}

} // namespace qx3
