/*
 * Builds a room's backdrop and dresses the room in one of eight colour themes. sc_parallax_param
 * makes the color, sky and ground layers, sc_parallax_set shows them, has sc_parallax_config
 * choose and apply the theme, and then places the ground strip. sc_parallax_math fits the sky to
 * the view and has to run again whenever the view moves or changes size. The functions find layers
 * by name, so a renamed layer is quietly passed over in most of these steps.
 */
#include "presentation/themes.h"

#include "assets/theme_art.h"
#include "core/depth_config.h"
#include "core/game.h"
#include "world/obj_stick_top.h"

#include <algorithm>
#include <array>
#include <span>

namespace qx3 {
namespace {

// One theme's look. The key is also what g.weather holds and what g.ds_color is searched by for
// the ground's tint.
struct Theme {
    std::string_view key;
    std::string_view sky;
    std::array<Color, 2> sky_tints; // drawn between at random; the same twice for one tint
    // Tints the green and grass_1 layers.
    Color plant;
    // The most a channel of the plant colour may shift on grass_1; the green layer has a fixed 16.
    int grass_jitter;
    // Tints the liana and stick_top layers, and the drips of the obj_stick_top strips.
    Color vine;
};

constexpr std::array<Theme, 8> theme_table{{
    {"green", "s_sky_green", {c_white, c_white}, 8026717, 16, 9371519},
    {"jungle", "s_sky_jungle", {c_white, c_white}, 8703078, 0, 8703078},
    {"night", "s_sky_night", {c_white, c_white}, 15123518, 0, 15123518},
    {"evening", "s_sky_evening", {c_white, c_white}, 5685403, 16, 5685403},
    {"dragon", "s_sky_white", {8956585, 8956585}, 10593206, 0, 10593206},
    {"desert", "s_sky_desert", {c_white, c_white}, 9488076, 0, 9488076},
    {"day", "s_sky_white", {11650406, 12897341}, 9488076, 16, 9488076},
    {"gray", "s_sky_white", {11711154, 11711154}, 9211020, 16, 9211020},
}};

// The six tile layers a theme dresses in its own art.
constexpr std::array<std::string_view, 6> themed_layers{"wall_f96", "wall_f48", "wall_b48",
                                                        "border",   "grass_3",  "grass_2"};

// The theme whose tileset a layer shows: themes that share a set take its first owner's.
std::string_view tileset_owner(std::string_view layer, std::string_view theme)
{
    // The result is a theme key, which sc_parallax_config hands to theme_tileset with the layer's
    // name. A pair not listed keeps its own set: for gray, the border comes from day but grass_3
    // stays gray.
    const bool walls = layer == "wall_f96" || layer == "wall_f48";
    if ((walls || layer == "wall_b48" || layer == "border") && theme == "gray")
        return "day";
    if (layer == "wall_b48" && theme == "green")
        return "day";
    if (layer == "wall_b48" && theme == "jungle")
        return "dragon";
    if (layer == "border" && theme == "jungle")
        return "day";
    if (layer == "grass_3" && theme == "desert")
        return "day";
    if (layer == "grass_3" && theme == "jungle")
        return "evening";
    if (layer == "grass_2" && theme == "green")
        return "day";
    return theme;
}

const Theme& theme_of(std::string_view key)
{
    const auto it = std::find_if(theme_table.begin(), theme_table.end(),
                                 [key](const Theme& t) { return t.key == key; });
    // An unknown key falls back to the first row, green, so the reference is valid for any input.
    return it == theme_table.end() ? theme_table.front() : *it;
}

bool known_theme(std::string_view key)
{
    return std::any_of(theme_table.begin(), theme_table.end(),
                       [key](const Theme& t) { return t.key == key; });
}

int background_layer(Game& g, double depth, const std::string& name)
{
    const int id = g.layer_create(depth, name);
    g.layer(id)->type = LayerType::background;
    return id;
}

constexpr double ground_depth = 2;  // in front of the play field
constexpr double view_margin = 48;  // the sky overlaps the view by this much
constexpr double ground_scale = 6;  // the ground picture's scale
constexpr double ground_below = 48; // how far the strip reaches below the room
constexpr double ground_alpha = 0.85;

} // namespace

Background* sc_layer_background_create(Game& g, int layer_id, std::string_view sprite)
{
    // The pointer returned leads into the layer itself, so it must not be kept once that layer is
    // removed.
    Layer* l = g.layer(layer_id);
    if (!l)
        return nullptr;
    l->type = LayerType::background;
    l->background.sprite = g.sprites.find(std::string(sprite));
    return &l->background;
}

Background* sc_layer_background_get_id(Game& g, std::string_view layer)
{
    Layer* l = g.layer(std::string(layer));
    // A layer of another type gives null too, so callers need only the one test.
    return l && l->type == LayerType::background ? &l->background : nullptr;
}

void sc_layer_sprite_scale(SpriteElement& e, double x_factor, double y_factor)
{
    // The factors build up over calls: doubling twice gives four times the scale.
    e.xscale *= x_factor;
    e.yscale *= y_factor;
}

void sc_parallax_param(Game& g)
{
    const int d = sc_depth_config("color");
    if (Layer* color = g.layer("color")) {
        color->depth = d;
    } else {
        // A room without its own backdrop layer gets one in the room's colour.
        Layer* made = g.layer(background_layer(g, d, "color"));
        made->background.color = g.room_background();
        made->background.has_color = true;
    }
    // Removing the old layers first lets this run again without leaving two under one name.
    g.layer_remove("sky");
    g.layer_remove("ground");
    // One depth less than the color layer puts the sky just in front of it.
    sc_layer_background_create(g, background_layer(g, d - 1, "sky"), "s_sky_green");
    Background* ground = sc_layer_background_create(g, background_layer(g, ground_depth, "ground"),
                                                    "s_parallax_ground");
    ground->htiled = true;
}

void sc_parallax_set(Game& g, const std::string& weather)
{
    for (const char* name : {"color", "ground", "sky"})
        if (Layer* l = g.layer(name))
            l->visible = true;
    sc_parallax_config(g, weather);
    Layer* layer = g.layer("ground");
    Background* ground = sc_layer_background_get_id(g, "ground");
    // The position below needs the sprite's height, so without a valid sprite the strip is left as
    // it was.
    if (!ground || !g.sprites.valid(ground->sprite))
        return;
    ground->xscale = ground->yscale = ground_scale;
    ground->alpha = ground_alpha;
    // In a room 1000 high, a picture 60 high is drawn 360 high, so y is 688 and the strip ends at
    // 1048, 48 below the room.
    layer->background.y =
        g.room_height() - ground_scale * g.sprites[ground->sprite].height + ground_below;
}

void sc_parallax_config(Game& g, const std::string& weather)
{
    // An unknown name draws a theme at random. The outcome is kept in g.weather, so later readers
    // such as sc_particle_color see the theme really shown, not the name asked for.
    if (!known_theme(weather))
        g.weather = std::string(themes[static_cast<size_t>(g.random.irange(0, 7))]);
    else
        g.weather = weather;
    const Theme& t = theme_of(g.weather);
    if (Background* color = sc_layer_background_get_id(g, "color"))
        color->tint = c_black;
    if (Background* ground = sc_layer_background_get_id(g, "ground"))
        ground->tint = g.ds_color.find(t.key).value_or(c_white);
    if (Background* sky = sc_layer_background_get_id(g, "sky")) {
        sky->sprite = g.sprites.find(std::string(t.sky));
        // A missing sprite counts as one frame, and the max below keeps the random range from
        // running backwards if a sprite has none.
        const int frames = g.sprites.valid(sky->sprite) ? g.sprites[sky->sprite].frames : 1;
        sky->frame = g.random.irange(0, std::max(1, frames) - 1);
        // Holds the frame just drawn, as the sky's frames are variants to choose from here.
        sky->frame_speed = 0;
        sky->tint = t.sky_tints[static_cast<size_t>(g.random.irange(0, 1))];
    }
    for (std::string_view name : themed_layers)
        if (Layer* l = g.layer(std::string(name)); l && l->type == LayerType::tiles)
            l->tiles.tileset = theme_tileset(name, tileset_owner(name, t.key));
    // Only s_green_1 elements are tinted on this layer; the empty sprite name in the calls below
    // takes in every element.
    sc_tile_colormix(g, "green", "s_green_1", t.plant, 16);
    sc_tile_colormix(g, "grass_1", "", t.plant, t.grass_jitter);
    sc_tile_colormix(g, "liana", "", t.vine, 0);
    sc_tile_colormix(g, "stick_top", "", t.vine, 0);
    // This reaches only the strips that exist at the time of the call.
    for (Instance* strip : g.all(kind_of<obj_stick_top>()))
        strip->as<obj_stick_top>().drip_color = t.vine;
}

void sc_parallax_math(Game& g)
{
    Layer* layer = g.layer("sky");
    Background* sky = sc_layer_background_get_id(g, "sky");
    if (!layer || !layer->visible || !sky || !g.sprites.valid(sky->sprite))
        return;
    const SpriteInfo& s = g.sprites[sky->sprite];
    const double vw = g.view.width, vh = g.view.height;
    const double w = s.width, h = s.height;
    // Picks the scale at which the sky covers the view on both axes. A 960 by 540 view is wider in
    // shape than a 400 by 300 sky, so the width decides: 1008 / 400 = 2.52, which makes the sky
    // 1008 by 756.
    const double scale = vw / vh <= w / h ? (vh + view_margin) / h : (vw + view_margin) / w;
    sky->xscale = sky->yscale = scale;
    // Centring splits the margin, leaving 24 pixels beyond the view on each side of the axis that
    // decided the scale.
    sky->x = g.view.x + vw / 2 - w * scale / 2;
    sky->y = g.view.y + vh / 2 - h * scale / 2;
}

void sc_tile_colormix(Game& g, std::string_view layer, std::string_view sprite, Color colour,
                      int jitter)
{
    Layer* l = g.layer(std::string(layer));
    if (!l)
        return;
    const SpriteId only = sprite.empty() ? no_sprite : g.sprites.find(std::string(sprite));
    auto moved = [&](int channel) {
        // The clamp keeps a shifted channel in its byte: 250 moved by 16 stays at 255.
        return std::clamp(channel + g.random.irange(-jitter, jitter), 0, 255);
    };
    for (SpriteElement& e : l->elements) {
        if (!sprite.empty() && e.sprite != only)
            continue;
        // Each element rolls its own shift, so neighbours differ slightly. The roll starts from
        // the given colour and replaces the old tint, so repeated calls do not drift.
        const int r = moved(color_get_red(colour)), gr = moved(color_get_green(colour));
        e.tint = make_color_rgb(r, gr, moved(color_get_blue(colour)));
    }
}

} // namespace qx3
