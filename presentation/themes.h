#pragma once
// A level's visual theme: the sky behind the world, the ground strip in front of it, the
// tilesets of the decorated tile layers and the tints of the plants. The sky stands still on
// screen while the world moves past it.

#include "engine/color.h"

#include <string>
#include <string_view>

namespace qx3 {

class Game;
struct Background;
struct SpriteElement;

// The eight themes a level may wear, in the order `random` draws from.
inline constexpr std::string_view themes[] = {"green",  "jungle", "night", "evening",
                                              "dragon", "desert", "day",   "gray"};
inline constexpr std::string_view theme_random = "random";

// Puts the plain `color` layer at its depth, and makes the `sky` and `ground` layers.
void sc_parallax_param(Game& g);
// Shows the backdrop layers, applies the theme and lays the ground strip along the floor.
void sc_parallax_set(Game& g, const std::string& weather);
// Applies a theme, drawing one first for `random` (or none) and keeping it in `weather`.
void sc_parallax_config(Game& g, const std::string& weather);
// Each end step: the sky fills the view, centred on it, keeping its proportions.
void sc_parallax_math(Game& g);

// Tints every element of a layer showing `sprite` (every element for no sprite), each of
// its channels moved by its own draw from -jitter to jitter.
void sc_tile_colormix(Game& g, std::string_view layer, std::string_view sprite, Color colour,
                      int jitter);

// The background a layer shows, made with the sprite on the layer; none when the layer holds
// no background.
Background* sc_layer_background_create(Game& g, int layer_id, std::string_view sprite);
Background* sc_layer_background_get_id(Game& g, std::string_view layer);
void sc_layer_sprite_scale(SpriteElement& e, double x_factor = 1, double y_factor = 1);

} // namespace qx3
