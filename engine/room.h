#pragma once
// A room as the maps describe it: its size, its first view, its named layers and the
// instances placed on them. The world enters a room by building these.

#include "engine/instance.h"

#include <string>
#include <vector>

namespace qx3 {

enum class LayerType { instances, tiles, background, elements };

struct TileCell {
    int index = 0; // 0 is an empty cell
    bool flip_x = false, flip_y = false, diagonal = false;
};

struct TileGrid {
    std::string tileset;
    int columns = 0, rows = 0;
    int tile_width = 0, tile_height = 0;
    std::vector<TileCell> cells;

    TileCell at(int column, int row) const;
    void set(int column, int row, TileCell cell);
};

struct Background {
    SpriteId sprite = no_sprite;
    double frame = 0, frame_speed = 0;
    Color tint = c_white;
    double alpha = 1;
    double xscale = 1, yscale = 1;
    bool htiled = false, vtiled = false;
    double x = 0, y = 0;
    Color color = 0; // the plain colour drawn when there is no sprite
    bool has_color = false;
};

// A sprite placed on a layer. Ids are never 0, so 0 can mean "no element".
struct SpriteElement {
    int id = 0;
    SpriteId sprite = no_sprite;
    double x = 0, y = 0;
    double frame = 0, frame_speed = 0;
    double xscale = 1, yscale = 1, angle = 0;
    Color tint = c_white;
    double alpha = 1;
};

struct Layer {
    int id = 0;
    std::string name;
    double depth = 0;
    LayerType type = LayerType::instances;
    bool visible = true;
    TileGrid tiles;
    Background background;
    std::vector<SpriteElement> elements; // later elements draw on top
};

struct Placement {
    Kind kind;
    std::string kind_name; // as the map names it, kept when the game has no such kind
    std::string name;
    std::string layer;
    double x = 0, y = 0;
    double width = 0, height = 0; // a drawn rectangle sizes the sprite's box, 0 keeps it
    double xscale = 1, yscale = 1, angle = 0;
    bool scaled = false; // scale given outright rather than by the rectangle
    Color tint = c_white;
    ValueMap values;
};

struct ViewSetup {
    int port_width = 1280, port_height = 720;
    double x = 0, y = 0;
    double width = 1280, height = 720;
};

struct RoomData {
    std::string name;
    std::string file; // empty for a room built in code
    int width = 1280, height = 720;
    ViewSetup view;
    Color background = 0; // what shows where nothing is drawn
    std::vector<Layer> layers;
    std::vector<Placement> placements;
};

} // namespace qx3
