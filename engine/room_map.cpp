/*
 * Turns the JSON text of a tile map into a room. Each call makes its own MapReader, because the
 * tile size, tilesets and error text it gathers belong to a single map. The tile size and the
 * tilesets are read before the layers, which need both to lay out and number their tiles. A helper
 * that meets a fault writes error_ and returns false, and read then stops and gives back a result
 * with that error. Optional numbers and properties fall back to defaults instead.
 */
#include "engine/room_map.h"

#include "engine/sprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace qx3 {
namespace {

using json = nlohmann::json;

// A cell's number carries its flips in the top bits and its tile in the low 28: 0x80000005 is tile
// 5 flipped in x.
constexpr std::uint32_t flip_x_bit = 0x80000000u;
constexpr std::uint32_t flip_y_bit = 0x40000000u;
constexpr std::uint32_t diagonal_bit = 0x20000000u;
constexpr std::uint32_t gid_bits = 0x0FFFFFFFu;

// Reads one map; the first fault found ends the reading with its place named.
class MapReader {
public:
    MapReader(const std::string& file, const SpriteCatalogue& sprites)
        : file_(file), sprites_(sprites)
    {
    }

    RoomMapResult read(std::string_view text)
    {
        RoomMapResult out;
        // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
        const json map = json::parse(text, nullptr, false);
        if (map.is_discarded() || !map.is_object())
            return fail("the file is not a JSON map");
        // Checked before the reads below: indexing a const JSON object with a missing key is
        // undefined, and get throws on a value of another type.
        if (!number(map, "width") || !number(map, "height") || !number(map, "tilewidth") ||
            !number(map, "tileheight"))
            return fail(error_);
        tile_w_ = map["tilewidth"].get<double>();
        tile_h_ = map["tileheight"].get<double>();
        // Must pass before the casts below, as turning a double too large for an int into one is
        // undefined.
        if (!side(map["width"].get<double>(), tile_w_, "width", "tilewidth") ||
            !side(map["height"].get<double>(), tile_h_, "height", "tileheight"))
            return fail(error_);
        out.room.width = static_cast<int>(map["width"].get<double>() * tile_w_);
        out.room.height = static_cast<int>(map["height"].get<double>() * tile_h_);
        out.room.file = file_;
        read_view(map, out.room);
        if (!read_background(map, out.room))
            return fail(error_);
        read_tilesets(map);
        if (!map.contains("layers") || !map["layers"].is_array())
            return fail("\"layers\" is missing or not a list");
        const auto& layers = map["layers"];
        for (size_t i = 0; i < layers.size(); ++i) {
            // Later layers get smaller depths: three layers get 300, 200 and 100, unless a layer's
            // own depth property says otherwise.
            const double fallback_depth = static_cast<double>(layers.size() - i) * 100.0;
            if (!read_layer(layers[i], "layers[" + std::to_string(i) + "]", fallback_depth,
                            out.room))
                return fail(error_);
        }
        return out;
    }

private:
    // Starts from a new result, so a half-read room never reaches the caller.
    RoomMapResult fail(const std::string& what)
    {
        RoomMapResult r;
        r.error = file_ + ": " + what;
        return r;
    }

    // A finite number; JSON's 1e400 reads as infinite and is no number of a map.
    static bool finite(const json& j, const char* field)
    {
        return j.contains(field) && j[field].is_number() && std::isfinite(j[field].get<double>());
    }

    // Names the field by its path, as in "layers[2] (walls).objects[0].x"; the map's top-level
    // fields have no path and so no leading dot.
    bool number(const json& j, const char* field, const std::string& where = "")
    {
        if (finite(j, field))
            return true;
        error_ =
            "\"" + where + (where.empty() ? "" : ".") + field + "\" is missing or not a number";
        return false;
    }

    // A side of the room, in tiles of a given size, within what the game can hold.
    bool side(double tiles, double tile, const char* count, const char* size)
    {
        // At least 1, so that the tile size cut to a whole number in read_tiles is never 0.
        if (tile < 1 || tile > room_side_limit) {
            error_ = "\"" + std::string(size) + "\" is out of range";
            return false;
        }
        if (tiles < 0 || tiles * tile > room_side_limit) {
            error_ = "\"" + std::string(count) + "\" makes the room more than " +
                     std::to_string(room_side_limit) + " pixels a side";
            return false;
        }
        return true;
    }

    // Values out of range are pulled to the nearest limit, not refused. Each caller has already
    // ruled out NaN, which clamp cannot order.
    static double held(double v) { return std::clamp(v, -map_number_limit, map_number_limit); }

    // An optional number, held in range; missing or not a finite number gives the fallback.
    static double real_field(const json& j, const char* field, double fallback)
    {
        return finite(j, field) ? held(j[field].get<double>()) : fallback;
    }

    // A field that may be left out; given with another type, it is a fault of the map.
    template <class T>
    bool optional(const json& j, const char* field, const std::string& where, T& out)
    {
        // A missing field leaves out untouched, so the caller's initial value is the default: a
        // layer without "visible" stays visible.
        if (!j.contains(field))
            return true;
        const json& v = j[field];
        // Only bool is told apart; any other T is tested as a text, so T must be bool or
        // std::string.
        const bool fits = std::is_same_v<T, bool> ? v.is_boolean() : v.is_string();
        if (!fits) {
            error_ = "\"" + where + "." + field + "\" is not " +
                     (std::is_same_v<T, bool> ? "true or false" : "a text");
            return false;
        }
        out = v.get<T>();
        return true;
    }

    // Flattens the editor's list of name and value entries into a map. Entries without a text name
    // or a value are skipped, and so are values that are not a boolean, a finite number or a text.
    // When a name comes twice, the last value that fits wins.
    static ValueMap properties(const json& j)
    {
        ValueMap out;
        if (!j.contains("properties") || !j["properties"].is_array())
            return out;
        for (const auto& p : j["properties"]) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
                !p.contains("value"))
                continue;
            const auto& v = p["value"];
            const std::string name = p["name"].get<std::string>();
            if (v.is_boolean())
                out[name] = v.get<bool>() ? 1.0 : 0.0;
            else if (v.is_number() && std::isfinite(v.get<double>()))
                out[name] = held(v.get<double>());
            else if (v.is_string())
                out[name] = v.get<std::string>();
        }
        return out;
    }

    static double real(const ValueMap& m, const char* key, double fallback)
    {
        auto it = m.find(key);
        return it == m.end() ? fallback : value_real(it->second, fallback);
    }

    static Color colour(const ValueMap& m, const char* key, Color fallback)
    {
        // Clamped before the cast, because converting a double outside the integer type's range is
        // undefined: -5 gives 0 and 0x1000000 gives 0xFFFFFF.
        return static_cast<Color>(std::clamp(real(m, key, fallback), 0.0, double(0xFFFFFF)));
    }

    // A count of tiles: a whole number no larger than a room's side.
    bool count(const json& j, const char* field, const std::string& where)
    {
        // is_number_integer refuses a float, even 10.0. The bound is tested at 64 bits, before
        // read_tiles narrows the count to int.
        if (j.contains(field) && j[field].is_number_integer() &&
            j[field].get<std::int64_t>() >= 0 && j[field].get<std::int64_t>() <= room_side_limit)
            return true;
        error_ = "\"" + where + "." + field + "\" is missing or not a count of tiles";
        return false;
    }

    static void read_view(const json& map, RoomData& room)
    {
        const ValueMap p = properties(map);
        // The port is at least 1 pixel a side. It is settled first because the camera takes its
        // size from it when none is given: a view_width of 640 alone makes the camera 640 wide
        // too.
        room.view.port_width =
            static_cast<int>(std::clamp(real(p, "view_width", 1280), 1.0, double(room_side_limit)));
        room.view.port_height =
            static_cast<int>(std::clamp(real(p, "view_height", 720), 1.0, double(room_side_limit)));
        room.view.width = real(p, "camera_width", room.view.port_width);
        room.view.height = real(p, "camera_height", room.view.port_height);
        room.view.x = real(p, "camera_x", 0);
        room.view.y = real(p, "camera_y", 0);
    }

    // The editor's own background colour, "#rrggbb" (or "#aarrggbb", the alpha ignored).
    bool read_background(const json& map, RoomData& room)
    {
        if (!map.contains("backgroundcolor"))
            return true;
        const auto& v = map["backgroundcolor"];
        const std::string text = v.is_string() ? v.get<std::string>() : std::string();
        // The whole text is checked because stoul throws when it finds no digits at the start and
        // otherwise stops quietly at the first bad one.
        const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) {
            error_ = "\"backgroundcolor\" is not a colour like #rrggbb";
            return false;
        }
        // The last six digits are the colour in both forms, which drops a leading alpha.
        const auto rgb = static_cast<Color>(std::stoul(text.substr(text.size() - 6), nullptr, 16));
        // Swaps red and blue, as the game keeps red in the low byte: #ff8000 reads as 0xFF8000 and
        // becomes 0x0080FF.
        room.background = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
        return true;
    }

    // Entries that do not fit are passed over without a fault. Their tiles then count towards the
    // nearest tileset below them, or keep the map's number when there is none.
    void read_tilesets(const json& map)
    {
        if (!map.contains("tilesets") || !map["tilesets"].is_array())
            return;
        for (const auto& t : map["tilesets"]) {
            if (!t.is_object() || !t.contains("firstgid") || !t["firstgid"].is_number_integer())
                continue;
            // A first tile outside what a tile layer can name belongs to no tile.
            const auto first = t["firstgid"].get<std::int64_t>();
            if (first < 1 || first > gid_bits)
                continue;
            std::string name;
            if (t.contains("name") && t["name"].is_string())
                name = t["name"].get<std::string>();
            // Without a name, the stem of the tileset's file serves: "sets/cave.tsx" gives "cave".
            if (name.empty() && t.contains("source") && t["source"].is_string())
                name = std::filesystem::path(t["source"].get<std::string>()).stem().string();
            tilesets_.push_back({static_cast<int>(first), name});
        }
    }

    // Reads one layer and adds it to the room, keeping the map's order. Tiles, a background or
    // elements stay inside the layer, while instances go to room.placements and are tied to it by
    // the layer's name.
    bool read_layer(const json& l, const std::string& where, double fallback_depth, RoomData& room)
    {
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string()) {
            error_ = "\"" + where + ".name\" is missing or not a text";
            return false;
        }
        if (!l.contains("type") || !l["type"].is_string()) {
            error_ = "\"" + where + ".type\" is missing or not a text";
            return false;
        }
        Layer layer;
        layer.name = l["name"].get<std::string>();
        const ValueMap p = properties(l);
        layer.depth = real(p, "depth", fallback_depth);
        const std::string type = l["type"].get<std::string>();
        const std::string here = where + " (" + layer.name + ")";
        if (!optional(l, "visible", here, layer.visible))
            return false;
        bool ok = true;
        // An object group holds instances unless its "elements" property is a number other than 0,
        // so this test must come before the plain one.
        if (type == "objectgroup" && real(p, "elements", 0) != 0) {
            layer.type = LayerType::elements;
            ok = read_elements(l, here, layer);
        } else if (type == "objectgroup") {
            layer.type = LayerType::instances;
            ok = read_objects(l, here, layer.name, room);
        } else if (type == "tilelayer") {
            layer.type = LayerType::tiles;
            ok = read_tiles(l, here, layer);
        } else if (type == "imagelayer") {
            layer.type = LayerType::background;
            ok = read_image(l, here, p, layer);
        } else {
            error_ = "\"" + where + ".type\" is \"" + type + "\", which no room uses";
            return false;
        }
        // Added even when its contents failed; read then gives up the whole room.
        room.layers.push_back(std::move(layer));
        return ok;
    }

    // An object layer's list, or none with the error said.
    const json* objects_of(const json& l, const std::string& where)
    {
        if (l.contains("objects") && l["objects"].is_array())
            return &l["objects"];
        error_ = "\"" + where + ".objects\" is missing or not a list";
        return nullptr;
    }

    bool read_objects(const json& l, const std::string& where, const std::string& layer,
                      RoomData& room)
    {
        const json* list = objects_of(l, where);
        if (!list)
            return false;
        const json& objects = *list;
        for (size_t i = 0; i < objects.size(); ++i) {
            const auto& o = objects[i];
            const std::string at = where + ".objects[" + std::to_string(i) + "]";
            if (!o.is_object() || !number(o, "x", at) || !number(o, "y", at))
                return false;
            std::string kind, kind_class, name;
            if (!optional(o, "type", at, kind) || !optional(o, "class", at, kind_class) ||
                !optional(o, "name", at, name))
                return false;
            // The kind may stand in either field; "type" wins when both are filled.
            if (kind.empty())
                kind = kind_class;
            if (kind.empty()) {
                error_ = "\"" + at + ".type\" is missing: an object needs its kind";
                return false;
            }
            Placement p;
            p.kind_name = kind;
            // The result is not tested here; kind_name keeps the map's own text for a kind the
            // game does not have.
            p.kind = kinds::find(kind);
            p.name = name;
            p.layer = layer;
            p.x = held(o["x"].get<double>());
            p.y = held(o["y"].get<double>());
            p.width = real_field(o, "width", 0);
            p.height = real_field(o, "height", 0);
            p.values = properties(o);
            // Either property alone is enough; the scale that is not given stays 1.
            p.scaled = p.values.count("xscale") || p.values.count("yscale");
            p.xscale = real(p.values, "xscale", 1);
            p.yscale = real(p.values, "yscale", 1);
            // The editor turns clockwise; the game counts counter-clockwise.
            const double rotation = real_field(o, "rotation", 0);
            // An "angle" property is already in the game's sense and wins over the rotation. A
            // rotation of 90 gives -90, and the test for 0 avoids a negative zero.
            p.angle = real(p.values, "angle", rotation == 0 ? 0 : -rotation);
            p.tint = colour(p.values, "tint", c_white);
            room.placements.push_back(std::move(p));
        }
        return true;
    }

    // A layer of pictures placed without instances: an object's type is its sprite.
    bool read_elements(const json& l, const std::string& where, Layer& layer)
    {
        const json* list = objects_of(l, where);
        if (!list)
            return false;
        const json& objects = *list;
        for (size_t i = 0; i < objects.size(); ++i) {
            const auto& o = objects[i];
            const std::string at = where + ".objects[" + std::to_string(i) + "]";
            std::string sprite;
            // An object without a type passes here, unlike in read_objects, and its sprite is
            // looked up by an empty name.
            if (!o.is_object() || !number(o, "x", at) || !number(o, "y", at) ||
                !optional(o, "type", at, sprite))
                return false;
            const ValueMap p = properties(o);
            SpriteElement e;
            e.sprite = sprites_.find(sprite);
            e.x = held(o["x"].get<double>());
            e.y = held(o["y"].get<double>());
            e.xscale = real(p, "xscale", 1);
            e.yscale = real(p, "yscale", 1);
            e.angle = real(p, "angle", 0);
            e.frame = real(p, "frame", 0);
            e.tint = colour(p, "tint", c_white);
            layer.elements.push_back(e);
        }
        return true;
    }

    bool read_tiles(const json& l, const std::string& where, Layer& layer)
    {
        if (!count(l, "width", where) || !count(l, "height", where))
            return false;
        if (!l.contains("data") || !l["data"].is_array()) {
            error_ = "\"" + where + ".data\" is missing or not a list (save the map uncompressed)";
            return false;
        }
        TileGrid& g = layer.tiles;
        g.columns = l["width"].get<int>();
        g.rows = l["height"].get<int>();
        g.tile_width = static_cast<int>(tile_w_);
        g.tile_height = static_cast<int>(tile_h_);
        const auto& data = l["data"];
        // The product is taken in size_t because two large counts could overflow an int.
        // TileGrid's bounds checks rely on the list having exactly this size.
        if (g.columns < 0 || g.rows < 0 ||
            data.size() != static_cast<size_t>(g.columns) * static_cast<size_t>(g.rows)) {
            error_ = "\"" + where + ".data\" does not hold width times height cells";
            return false;
        }
        g.cells.resize(data.size());
        for (size_t i = 0; i < data.size(); ++i) {
            // Each cell is checked because get would turn a fraction such as 3.5 into a tile
            // number without complaint.
            if (!data[i].is_number_unsigned() && !data[i].is_number_integer()) {
                error_ = "\"" + where + ".data[" + std::to_string(i) + "]\" is not a tile";
                return false;
            }
            const auto gid = data[i].get<std::uint32_t>();
            TileCell& c = g.cells[i];
            c.flip_x = gid & flip_x_bit;
            c.flip_y = gid & flip_y_bit;
            c.diagonal = gid & diagonal_bit;
            c.index = static_cast<int>(gid & gid_bits);
            if (c.index == 0)
                continue;
            const Tileset* t = tileset_of(c.index);
            if (t) {
                // Numbers that run across the whole map become 1-based within their tileset, which
                // leaves 0 for empty: with a first tile of 101, 105 becomes 5.
                c.index -= t->first_gid - 1;
                // The layer takes its tileset from the first filled cell whose tileset has a name.
                if (g.tileset.empty())
                    g.tileset = t->name;
            }
        }
        return true;
    }

    bool read_image(const json& l, const std::string& where, const ValueMap& p, Layer& layer)
    {
        Background& b = layer.background;
        std::string sprite;
        // A "sprite" property wins; otherwise the image's file name is used, so "art/sky.png"
        // looks for a sprite named "sky".
        if (auto it = p.find("sprite"); it != p.end())
            sprite = value_text(it->second);
        if (sprite.empty() && l.contains("image") && l["image"].is_string())
            sprite = std::filesystem::path(l["image"].get<std::string>()).stem().string();
        b.sprite = sprites_.find(sprite);
        if (!optional(l, "repeatx", where, b.htiled) || !optional(l, "repeaty", where, b.vtiled))
            return false;
        b.x = real_field(l, "offsetx", 0);
        b.y = real_field(l, "offsety", 0);
        b.alpha = real_field(l, "opacity", 1);
        b.tint = colour(p, "tint", c_white);
        b.xscale = real(p, "xscale", 1);
        b.yscale = real(p, "yscale", 1);
        b.frame_speed = real(p, "frame_speed", 0);
        // has_color tells a given colour of 0, which is black, apart from no colour at all.
        if (p.count("color")) {
            b.color = colour(p, "color", 0);
            b.has_color = true;
        }
        return true;
    }

    struct Tileset {
        int first_gid;
        std::string name;
    };

    // A tile belongs to the tileset with the highest first tile not above it: with first tiles 1
    // and 101, tile 100 falls to the first and 101 to the second. The list need not be sorted.
    const Tileset* tileset_of(int gid) const
    {
        const Tileset* best = nullptr;
        for (const auto& t : tilesets_)
            if (t.first_gid <= gid && (!best || t.first_gid > best->first_gid))
                best = &t;
        return best;
    }

    std::string file_;
    const SpriteCatalogue& sprites_;
    // Written by the helper that returns false; read passes it to fail, which puts the file's name
    // in front.
    std::string error_;
    double tile_w_ = 32, tile_h_ = 32;
    std::vector<Tileset> tilesets_;
};

} // namespace

RoomMapResult read_room_map(std::string_view text, const std::string& file,
                            const SpriteCatalogue& sprites)
{
    return MapReader(file, sprites).read(text);
}

RoomMapResult load_room_map(const std::filesystem::path& path, const SpriteCatalogue& sprites)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        RoomMapResult r;
        r.error = path.string() + ": the file cannot be read";
        return r;
    }
    std::stringstream text;
    text << in.rdbuf();
    return read_room_map(text.str(), path.string(), sprites);
}

} // namespace qx3
