#pragma once
// Sprite fonts: a glyph strip (a sprite whose n-th frame is the n-th character of the
// font's map), the width of each glyph and the letter spacing. A character outside the map
// is not drawn; a space always advances blank.

#include "engine/sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace qx3 {

using FontId = int;

struct SpriteFont {
    std::string name;
    SpriteId picture = no_sprite;
    std::u32string map;
    std::vector<int> widths; // advance of each frame, in pixels
    int height = 0;          // height of a line
    int spacing = 0;         // added after every character

    // The frame of a character, -1 when the map does not hold it.
    int frame_of(char32_t c) const;
};

class FontCatalogue {
public:
    FontId add(SpriteFont font);
    const SpriteFont* operator[](FontId id) const;
    FontId find(std::string_view name) const;
    int size() const { return static_cast<int>(list_.size()); }

private:
    std::vector<SpriteFont> list_;
};

// The characters of a UTF-8 text; a broken sequence reads as nothing.
std::u32string utf8_decode(std::string_view text);

} // namespace qx3
