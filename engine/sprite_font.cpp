/*
 * Keeps fonts in a list whose positions are their ids, and turns text into glyph frames:
 * utf8_decode yields the characters, and frame_of finds each one's place in the font's map.
 */
#include "engine/sprite_font.h"

namespace qx3 {

int SpriteFont::frame_of(char32_t c) const
{
    const auto at = map.find(c);
    return at == std::u32string::npos ? -1 : static_cast<int>(at);
}

FontId FontCatalogue::add(SpriteFont font)
{
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i].name == font.name) {
            list_[i] = std::move(font);
            return static_cast<FontId>(i);
        }
    list_.push_back(std::move(font));
    return static_cast<FontId>(list_.size() - 1);
}

const SpriteFont* FontCatalogue::operator[](FontId id) const
{
    // The -1 that find gives for an unknown name ends here as a null pointer.
    if (id < 0 || id >= size())
        return nullptr;
    return &list_[static_cast<size_t>(id)];
}

FontId FontCatalogue::find(std::string_view name) const
{
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i].name == name)
            return static_cast<FontId>(i);
    return -1;
}

std::u32string utf8_decode(std::string_view text)
{
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead's high bits tell how many bytes follow: 0xC3 >> 5 is 6, so one. A stray
        // continuation byte matches no case and gives -1.
        const int extra = lead < 0x80         ? 0
                          : (lead >> 5) == 6  ? 1
                          : (lead >> 4) == 14 ? 2
                          : (lead >> 3) == 30 ? 3
                                              : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: for 0xC3 0xA9 it is 0x1F, leaving 3, and the
        // loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra && ok; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (next >> 6) == 2;
            c = (c << 6) | (next & 0x3F);
        }
        // A broken sequence loses its first byte only; what follows is read afresh.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
        if (ok)
            out.push_back(c);
    }
    return out;
}

} // namespace qx3
