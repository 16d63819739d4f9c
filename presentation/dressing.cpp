/*
 * Turns the plain decoration placed in a level room into varied dressing. Strips of vine and lava
 * get element layers of their own, built from the entities in the room, while grass, plants,
 * lianas and rails are reworked within their existing layers. Tile cells are then swapped for
 * variants, and the layers take their depths from the table. The steps share only the game's
 * layers, sprites and random source. They read what was placed and overwrite it, so they are meant
 * for a freshly started room.
 */
#include "presentation/dressing.h"

#include "core/choose_count.h"
#include "core/depth_config.h"
#include "core/game.h"
#include "engine/maths.h"
#include "world/obj_lava_static.h"
#include "world/obj_stick_top.h"
#include "world/obj_wall.h"

#include <array>
#include <cmath>

namespace qx3 {
namespace {

constexpr int unmatched_depth = 8; // what the depth table answers for a name it does not know

// A layer of the dressing's own, made afresh at its table depth.
int dressing_layer(Game& g, const char* name)
{
    // Removing the layer first keeps a second call from laying the same dressing twice.
    g.layer_remove(name);
    const int id = g.layer_create(sc_depth_config(name), name);
    g.layer(id)->type = LayerType::elements;
    return id;
}

SpriteElement still(Game& g, SpriteId sprite, double x, double y)
{
    SpriteElement e;
    e.sprite = sprite;
    e.x = x;
    e.y = y;
    // A sprite that is not valid counts as one frame, so the choice below gives frame 0.
    const int frames = g.sprites.valid(sprite) ? g.sprites[sprite].frames : 1;
    e.frame = g.random.irange(0, std::max(1, frames) - 1);
    return e;
}

void random_frames(Game& g, Layer& layer)
{
    for (SpriteElement& e : layer.elements) {
        const int frames = g.sprites.valid(e.sprite) ? g.sprites[e.sprite].frames : 1;
        e.frame = g.random.irange(0, std::max(1, frames) - 1);
        e.frame_speed = 0;
    }
}

void one_tile(Game& g, const std::string& layer, TileCell& cell)
{
    auto pick = [&](std::initializer_list<std::pair<int, int>> pairs) {
        // Each pair is a tile index and its count. If the draw gives no answer the cell keeps its
        // index.
        return sc_choose_count(g.random,
                               std::span<const std::pair<int, int>>(pairs.begin(), pairs.size()))
            .value_or(cell.index);
    };
    auto turn_or_flip = [&] {
        cell.diagonal = g.random.irange(0, 1) == 1;
        cell.flip_x = g.random.irange(0, 1) == 1;
    };
    // Only the listed indices have variants, and all others stay as placed. The layer's name
    // selects the rules, so renaming a layer switches its variation off.
    if (layer == "wall_f48" || layer == "wall_f96") {
        if (cell.index == 2)
            cell.index = pick({{2, 3}, {3, 2}, {4, 1}});
        else if (cell.index == 9)
            cell.index = g.random.choose({9, 10});
        else if (cell.index == 13)
            cell.index = pick({{13, 3}, {14, 1}});
        else if (cell.index == 7)
            cell.diagonal = g.random.irange(0, 1) == 1;
    } else if (layer == "tatoo_64") {
        // Any filled cell is redrawn, whatever its index was. The range includes 0, which the rest
        // of this code treats as an empty cell.
        cell.index = g.random.irange(0, 5);
    } else if (layer == "border" || layer == "grass_3") {
        cell.index = pick({{1, 2}, {2, 2}, {3, 1}});
    } else if (layer == "grass_2") {
        // About one cell in ten becomes a 5 or a 7, with 5 listed twice. It is turned here because
        // the branch for placed 5s and 7s below is not reached for it.
        if (cell.index == 2 && g.random.irange(0, 100) < 10) {
            cell.index = g.random.choose({5, 5, 7});
            turn_or_flip();
        } else if (cell.index == 6) {
            cell.index = g.random.choose({4, 6});
        } else if (cell.index == 5 || cell.index == 7) {
            turn_or_flip();
        }
    } else if (layer == "wall_b48") {
        if (cell.index == 1)
            cell.index = pick({{1, 16}, {7, 1}, {8, 1}});
        else if (cell.index == 2)
            cell.index = pick({{2, 1}, {3, 1}, {4, 1}, {6, 1}});
    }
}

bool holds_tiles(const Layer* l)
{
    if (!l || l->type != LayerType::tiles)
        return false;
    // Index 0 is an empty cell, so a layer of nothing but zeros counts as having no tiles.
    return std::any_of(l->tiles.cells.begin(), l->tiles.cells.end(),
                       [](const TileCell& c) { return c.index > 0; });
}

// The strip's lava tiles, laid down its height (or along it when it is turned).
void lava_tiles(Game& g, int layer, const obj_lava_static& strip, SpriteId tile)
{
    if (strip.sprite == no_sprite || (strip.angle != 0 && strip.angle != 90))
        return;
    const SpriteInfo& s = strip.sprite_info();
    const SpriteInfo& t = g.sprites[tile];
    const double w = s.width * std::abs(strip.xscale), h = s.height * std::abs(strip.yscale);
    // The tile is fitted to the strip's width, and its height scaled alike decides how many fit.
    // For a strip 48 by 200 and a tile 96 by 96, sx is 0.5, a tile is 48 high, and 200 / 48 rounds
    // to 4 tiles placed 50 apart.
    const double sx = w / t.width;
    // A strip thinner than half a tile still gets one, so its danger shows.
    const int n = std::max(1, static_cast<int>(std::round(h / (t.height * sx))));
    const double step = std::round(h / n);
    for (int k = 0; k < n; ++k) {
        SpriteElement e = still(g, tile, strip.x, strip.y);
        (strip.angle == 0 ? e.y : e.x) += k * step;
        e.frame_speed = g.random.range(0.3, 0.9);
        // Only the width varies. The length below is the tile's exact share of the strip, 200 /
        // (96 * 4) or about 0.52 in that example, so the tiles still cover it.
        e.xscale = sx * g.random.range(0.9, 1.1);
        e.yscale = h / (t.height * n);
        e.angle = strip.angle;
        g.element_create(layer, e);
    }
}

} // namespace

void sc_stick_top_paint(Game& g)
{
    const int layer = dressing_layer(g, "stick_top");
    const SpriteId vine = g.sprites.find("s_liana_1");
    if (!g.sprites.valid(vine))
        return;
    const SpriteInfo& v = g.sprites[vine];
    for (const obj_stick_top* strip : g.all<obj_stick_top>()) {
        if (strip->sprite == no_sprite)
            continue;
        const double w = strip->sprite_info().width * std::abs(strip->xscale);
        // One vine turned by 90 degrees runs along the strip. Its height becomes its length, so
        // yscale stretches it to the strip's width: a vine 150 high on a strip 300 wide gets 2.
        SpriteElement along = still(g, vine, strip->x, strip->y + v.width / 2.0 - 4);
        along.angle = 90;
        along.yscale = w / v.height;
        g.element_create(layer, along);
        // One hanging vine for about every 96 pixels: a strip 300 wide gets 3, and one narrower
        // than 48 gets none.
        const int hanging = static_cast<int>(std::round(w / 96));
        for (int k = 0; k < hanging; ++k) {
            // The offset stays a vine's width away from both ends of the strip.
            const int offset = g.random.irange(v.width, static_cast<int>(w) - v.width);
            SpriteElement e = still(g, vine, strip->x + offset, strip->y);
            e.xscale = g.random.range(0.25, 1);
            e.yscale = g.random.range(0.25, 1);
            g.element_create(layer, e);
        }
    }
}

void sc_lava_static_paint(Game& g)
{
    const int layer = dressing_layer(g, "lava_static");
    const SpriteId tile = g.sprites.find("s_obj_lava_static");
    if (!g.sprites.valid(tile))
        return;
    for (obj_lava_static* strip : g.all<obj_lava_static>()) {
        lava_tiles(g, layer, *strip, tile);
        // The tiles show the strip now; its own stretched picture would cover them.
        strip->visible = false;
    }
}

void sc_grass_1_paint(Game& g)
{
    Layer* l = g.layer("grass_1");
    const SpriteId tuft = g.sprites.find("s_grass_1");
    if (!l)
        return;
    // The placeholders are moved out first because the tufts go into the same layer; looping over
    // the live list while it grows would be invalid. A second run would take the finished tufts
    // for placeholders.
    const std::vector<SpriteElement> placeholders = std::move(l->elements);
    l->elements.clear();
    const int id = l->id;
    for (const SpriteElement& p : placeholders) {
        // A placeholder's horizontal stretch is its number of tufts: an xscale of 3 gives three,
        // centred 24, 72 and 120 pixels from its x, each shifted by up to 24.
        const int count = static_cast<int>(std::round(std::abs(p.xscale)));
        for (int k = 0; k < count; ++k) {
            SpriteElement e =
                still(g, tuft, p.x + 24 + k * 48 + g.random.irange(-24, 24), p.y + 60);
            e.angle = g.random.irange(-15, 15);
            const double r = g.random.range(0.8, 1.6);
            const double size = g.random.choose({0.5, 0.6, 0.8});
            // Dividing the width and multiplying the height by r keeps the area, so tufts are tall
            // and thin or low and wide. With r 1.25 and size 0.8 the scales are 0.64 and 1. The
            // sign mirrors some of them.
            e.xscale = g.random.choose({1.0, -1.0}) / r * size;
            e.yscale = r * size;
            g.element_create(id, e);
        }
    }
}

void sc_green_paint(Game& g)
{
    Layer* l = g.layer("green");
    if (!l)
        return;
    random_frames(g, *l);
    const SpriteId plant = g.sprites.find("s_green_1"), mushroom = g.sprites.find("s_mushroom_1"),
                   egg = g.sprites.find("s_egg_1");
    for (SpriteElement& e : l->elements) {
        // Other sprites in this layer get a random frame only and keep their angle and scale.
        if (e.sprite != plant && e.sprite != mushroom && e.sprite != egg)
            continue;
        e.angle += g.random.irange(-15, 15);
        const double r = g.random.range(0.8, 1.3);
        const double size = g.random.choose({0.7, 1.0}) * (e.sprite == mushroom ? 0.7 : 1);
        // The placed scale is replaced here, while the placed angle above is only varied.
        e.xscale = size / r;
        e.yscale = size * r;
    }
}

void sc_liana_paint(Game& g)
{
    Layer* l = g.layer("liana");
    if (!l)
        return;
    random_frames(g, *l);
    const SpriteId long_vine = g.sprites.find("s_liana_3");
    for (SpriteElement& e : l->elements) {
        const double r = g.random.range(0.5, 0.8);
        // Multiplying keeps the placed size as the base, so a vine stretched in the room stays
        // longer than its neighbours.
        e.yscale *= r;
        if (e.sprite != long_vine)
            e.xscale *= r;
    }
}

void sc_rail_paint(Game& g)
{
    Layer* l = g.layer("rail");
    const SpriteId point = g.sprites.find("s_rail_point");
    if (!l || !g.sprites.valid(point))
        return;
    const std::vector<SpriteElement> rails = std::move(l->elements);
    l->elements.clear();
    const int id = l->id, point_width = g.sprites[point].width;
    for (const SpriteElement& rail : rails) {
        const double sw = g.sprites.valid(rail.sprite) ? g.sprites[rail.sprite].width : 0;
        // The two points lie half a sprite width beyond each end: a rail sprite 32 wide with
        // xscale 5 is 160 long and gets points at -16 and 176 along its direction.
        for (const double along : {-sw / 2, sw * rail.xscale + sw / 2}) {
            // The sine is subtracted because y grows downward while a positive angle turns upward.
            SpriteElement e = still(g, point, rail.x + along * dcos(rail.angle),
                                    rail.y - along * dsin(rail.angle));
            e.frame = 0;
            // Sized against the rail, not the point's own picture, so an end is 1 to 1.4 rail
            // widths wide.
            e.xscale = e.yscale = g.random.range(1, 1.4) * sw / point_width;
            e.angle = g.random.irange(-7, 7);
            g.element_create(id, e);
        }
        // Made again after its ends, so the rail lies over them.
        g.element_create(id, rail);
    }
}

void sc_tile_random(Game& g)
{
    std::vector<int> tiled;
    for (const Layer& l : g.layers())
        if (l.type == LayerType::tiles)
            tiled.push_back(l.id);
    for (int id : tiled) {
        Layer& l = *g.layer(id);
        for (TileCell& cell : l.tiles.cells)
            if (cell.index > 0)
                one_tile(g, l.name, cell);
    }
    Layer* wall = g.layer("wall");
    if (!wall)
        return;
    const Layer *f48 = g.layer("wall_f48"), *f96 = g.layer("wall_f96");
    const bool decorated = holds_tiles(f48) || holds_tiles(f96);
    const bool hidden = (f48 && !f48->visible) || (f96 && !f96->visible);
    // The plain wall shows when neither decorated layer has tiles to cover it, or when one of them
    // is hidden.
    wall->visible = !decorated || hidden;
    // Plain stone walls show through the wall layers; slick and other walls keep their look.
    for (Instance* stone : g.all(kind_of<obj_wall_static>()))
        if (stone->kind() == kind_of<obj_wall_static>())
            stone->visible = wall->visible;
}

void sc_world(Game& g)
{
    sc_stick_top_paint(g);
    sc_lava_static_paint(g);
    sc_grass_1_paint(g);
    sc_green_paint(g);
    sc_liana_paint(g);
    sc_rail_paint(g);
    if (Layer* secret = g.layer("secret_area"))
        secret->visible = true;
    sc_tile_random(g);
    for (const Layer& known : g.layers()) {
        const int depth = sc_depth_config(known.name);
        // Unknown names keep the depth they had. So does a layer whose table depth is really 8,
        // since the two answers look the same.
        if (depth != unmatched_depth)
            g.layer(known.id)->depth = depth;
    }
}

} // namespace qx3
