/*
 * Fills a world with sprites and a bare room, then, after the caller adds its instances, steps it
 * once and saves the picture.
 */
#include "tools/one_picture.h"

#include "assets/art.h"
#include "engine/sdl_renderer.h"

#include <iostream>

namespace qx3 {

void enter_picture_room(World& w, const std::string& room)
{
    add_game_sprites(w.sprites);
    RoomData r;
    r.name = room;
    w.add_room(r);
    w.enter_room(room);
}

bool save_one_frame(World& w, const std::string& tool, const std::string& file)
{
    auto renderer = SdlRenderer::headless(game_painter());
    // Taken before the move below leaves `renderer` empty, so the frame can still be read after
    // the step.
    SdlRenderer& shown = *renderer;
    w.renderer = std::move(renderer);
    w.step();
    std::string error;
    if (save_png(shown.frame(), file, &error))
        return true;
    std::cerr << tool << ": " << error << '\n';
    return false;
}

} // namespace qx3
