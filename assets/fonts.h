#pragma once
// The six sprite fonts: font_1 (every text routine's default) and font_2 (names, counters,
// titles), each with Cyrillic and Turkish twins. Their glyph strips come from DejaVu Sans,
// found with fontconfig and drawn with SDL_ttf, in the order of each font's character map.

#include "engine/picture.h"
#include "engine/sprite_font.h"

#include <string>
#include <string_view>

namespace qx3 {

class World;

inline constexpr FontId font_1 = 0, font_2 = 1, font_1_ru = 2, font_2_ru = 3, font_1_tr = 4,
                        font_2_tr = 5;

// The character maps: 34 symbols, then the letters of the family.
extern const std::u32string_view font_map_latin, font_map_cyrillic, font_map_turkish;

// Builds the six fonts into the world's font catalogue and their pictures' measures into
// its sprite catalogue.
void sc_font_config(World& world);

// The glyph strip of a font picture (s_font_1_en ...), or nothing for another name.
Picture paint_font_strip(std::string_view picture);

} // namespace qx3
