/*
 * Gathers the paintings of the separate art sources into one list and makes pictures from it.
 * add_game_sprites passes the list's measures to a catalogue, while game_painter keeps the whole
 * list for a renderer that asks for pictures later. Both meet in SpriteInfo, whose name is the key
 * that paint_sprite uses to find an override file, a font strip or a painting, in that order.
 */
#include "assets/art.h"

#include "assets/boss_5_art.h"
#include "assets/boss_art.h"
#include "assets/canvas.h"
#include "assets/creature_art.h"
#include "assets/flag_art.h"
#include "assets/fonts.h"
#include "assets/hero_art.h"
#include "assets/hud_art.h"
#include "assets/launcher_art.h"
#include "assets/level_art.h"
#include "assets/level_screen_art.h"
#include "assets/menu_art.h"
#include "assets/money_art.h"
#include "assets/particle_art.h"
#include "assets/pickup_art.h"
#include "assets/preview_art.h"
#include "assets/result_screen_art.h"
#include "assets/selection_art.h"
#include "assets/settings_art.h"
#include "assets/spawner_art.h"
#include "assets/story_art.h"
#include "assets/theme_art.h"
#include "assets/trap_art.h"
#include "assets/ui_art.h"
#include "assets/weapon_art.h"

#include <filesystem>
#include <memory>

namespace qx3 {

std::vector<Art> game_art()
{
    // The list is built afresh on each call, so code that wants many pictures should keep one, as
    // game_painter does.
    std::vector<Art> art;
    add_level_art(art);
    add_pickup_art(art);
    add_trap_art(art);
    add_spawner_art(art);
    add_particle_art(art);
    add_hero_art(art);
    add_preview_art(art);
    add_ui_art(art);
    add_hud_art(art);
    add_menu_art(art);
    add_money_art(art);
    add_level_screen_art(art);
    add_story_art(art);
    add_flag_art(art);
    add_weapon_art(art);
    add_launcher_art(art);
    add_boss_5_art(art);
    add_theme_art(art);
    add_selection_art(art);
    add_creature_art(art);
    add_boss_art(art);
    add_result_screen_art(art);
    add_settings_art(art);
    return art;
}

void add_game_sprites(SpriteCatalogue& sprites)
{
    for (const Art& a : game_art())
        sprites.add(a.info);
}

namespace {

// An override may hold the whole strip or one frame, used for every frame.
Picture fitted_override(const SpriteInfo& info, const std::string& folder)
{
    const std::filesystem::path file = std::filesystem::path(folder) / (info.name + ".png");
    std::error_code ec;
    // With an empty folder the path would name a file in the working directory, so it is refused.
    // The error code keeps a failed look-up from throwing.
    if (folder.empty() || !std::filesystem::is_regular_file(file, ec))
        return {};
    Picture p = load_picture(file);
    // For 4 frames of 48 by 48 this takes a picture of 192 by 48 or 48 by 48; another size counts
    // as no override, without a message.
    if (p.height != info.height || (p.width != info.width * info.frames && p.width != info.width))
        return {};
    return p;
}

// A sprite nobody has painted yet: a clear box, so a missing picture shows without hiding
// what is behind it.
Picture plain_box(const SpriteInfo& info)
{
    Picture p(info.width * info.frames, info.height);
    for (int f = 0; f < info.frames; ++f) {
        Canvas c(p, f, info.width);
        c.rect(0, 0, info.width, info.height, ink, 0.6);
        c.rect(2, 2, info.width - 4.0, info.height - 4.0, 0xFF00FF, 0.35);
    }
    return p;
}

} // namespace

Picture paint_sprite(const SpriteInfo& info, const std::vector<Art>& art,
                     const std::string& override_folder)
{
    // Measures of zero or less leave nothing to paint, so not even the plain box is made for them.
    if (info.width <= 0 || info.height <= 0 || info.frames <= 0)
        return {};
    if (Picture p = fitted_override(info, override_folder); !p.empty())
        return p;
    if (Picture p = paint_font_strip(info.name); !p.empty())
        return p;
    for (const Art& a : art) {
        // The first entry of that name is painted, and a later one with the same name would not be
        // reached.
        if (a.info.name != info.name)
            continue;
        Picture p(info.width * info.frames, info.height);
        for (int f = 0; f < info.frames; ++f) {
            Canvas c(p, f, info.width);
            a.paint(c, f);
        }
        return p;
    }
    return plain_box(info);
}

Picture paint_sprite(const SpriteInfo& info)
{
    return paint_sprite(info, game_art(), std::string(QX3_SOURCE_DIR) + "/assets/override");
}

Painter game_painter()
{
    return game_painter(std::string(QX3_SOURCE_DIR) + "/assets/override");
}

Painter game_painter(const std::string& override_folder)
{
    // Copies of the painter share this one list. The folder is captured by value, since the
    // caller's string may be gone when a picture is asked for.
    auto art = std::make_shared<const std::vector<Art>>(game_art());
    return [art, override_folder](const SpriteInfo& info) {
        return paint_sprite(info, *art, override_folder);
    };
}

} // namespace qx3
