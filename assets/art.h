#pragma once
// The game's sprite catalogue and its pictures. Every sprite's measures (size, origin,
// frames, box) are known at once; its picture is painted by code the first time it is
// drawn, unless assets/override/NAME.png stands in for it (a strip of the sprite's frames
// side by side, or one frame).

#include "engine/picture.h"
#include "engine/sdl_renderer.h"
#include "engine/sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace qx3 {

struct Art {
    SpriteInfo info;
    // Paints frame `frame` on a canvas of the sprite's size.
    std::function<void(class Canvas&, int frame)> paint;
};

// Every sprite the game paints, in catalogue order.
std::vector<Art> game_art();

// Adds the measures of every sprite (and of the font pictures) to a catalogue.
void add_game_sprites(SpriteCatalogue& sprites);

// The picture of a sprite: its override, its painting, its font strip, or a plain box.
Picture paint_sprite(const SpriteInfo& info);
Picture paint_sprite(const SpriteInfo& info, const std::vector<Art>& art,
                     const std::string& override_folder);

// A painter for a renderer, holding the paintings so each look-up is quick; the pictures in
// the override folder (the source tree's assets/override unless named) replace painted ones.
Painter game_painter();
Painter game_painter(const std::string& override_folder);

} // namespace qx3
