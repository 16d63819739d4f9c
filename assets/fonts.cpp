#include "assets/fonts.h"

#include "engine/world.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>

namespace qx3 {
namespace {

#define QX3_SYMBOLS U" 1234567890,./[]()-_=+;:'!@#$%*<>?"

struct FontStyle {
    std::string_view name, picture;
    std::u32string_view map;
    int size, outline, spacing;
};

// Each family is one face and size; the Turkish fonts keep the Latin frames' places and
// have pictures of their own, so a dotless ı and a dotted i each show as themselves.
const FontStyle styles[] = {
    {"font_1", "s_font_1_en", font_map_latin, 30, 2, 2},
    {"font_2", "s_font_2_en", font_map_latin, 44, 3, -4},
    {"font_1_ru", "s_font_1_ru", font_map_cyrillic, 30, 2, 2},
    {"font_2_ru", "s_font_2_ru", font_map_cyrillic, 44, 3, -4},
    {"font_1_tr", "s_font_1_tr", font_map_turkish, 30, 2, 2},
    {"font_2_tr", "s_font_2_tr", font_map_turkish, 44, 3, -4},
};

// The bold DejaVu Sans file as fontconfig finds it; empty when there is none.
std::string dejavu_file()
{
    if (!FcInit())
        return {};
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:bold"));
    if (!want)
        return {};
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, want, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (found)
        FcPatternDestroy(found);
    FcPatternDestroy(want);
    return file;
}

// An open face for the time of one task; closed (and the library let go) at its end.
class Face {
public:
    Face(const std::string& file, int size)
    {
        if (file.empty() || TTF_Init() != 0)
            return;
        started_ = true;
        font_ = TTF_OpenFont(file.c_str(), size);
    }
    ~Face()
    {
        if (font_)
            TTF_CloseFont(font_);
        if (started_)
            TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    TTF_Font* get() const { return font_; }

private:
    TTF_Font* font_ = nullptr;
    bool started_ = false;
};

struct Measures {
    std::vector<int> widths;
    int cell = 1, height = 1;
};

Measures measure(TTF_Font* font, const FontStyle& s)
{
    Measures m;
    for (char32_t c : s.map) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = s.size / 2;
        if (font)
            TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance);
        m.widths.push_back(advance + 2 * s.outline);
        m.cell = std::max({m.cell, advance + 2 * s.outline, maxx + 2 * s.outline});
    }
    m.height = (font ? TTF_FontHeight(font) : s.size * 6 / 5) + 2 * s.outline;
    return m;
}

const FontStyle* style_of_picture(std::string_view picture)
{
    for (const FontStyle& s : styles)
        if (s.picture == picture)
            return &s;
    return nullptr;
}

void blit_glyph(TTF_Font* font, char32_t c, SDL_Color color, SDL_Surface* strip, int x, int y)
{
    SDL_Surface* g = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), color);
    if (!g)
        return;
    SDL_Rect at{x, y, g->w, g->h};
    SDL_BlitSurface(g, nullptr, strip, &at);
    SDL_FreeSurface(g);
}

} // namespace

const std::u32string_view font_map_latin = QX3_SYMBOLS U"qwertyuiopasdfghjklzxcvbnmäöüßçğ şñ";
const std::u32string_view font_map_cyrillic = QX3_SYMBOLS U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
const std::u32string_view font_map_turkish = QX3_SYMBOLS U"qwertyuıopasdfghjklzxcvbnmäöüßçğişñ";

void sc_font_config(World& world)
{
    const std::string file = dejavu_file();
    // One face for each family's size: the three maps of a family share it.
    Face small(file, styles[0].size), large(file, styles[1].size);
    for (const FontStyle& s : styles) {
        const Measures m = measure(s.size == styles[0].size ? small.get() : large.get(), s);
        const SpriteId picture = world.sprites.add(
            {std::string(s.picture), m.cell, m.height, 0, 0, static_cast<int>(s.map.size()), {}});
        world.fonts.add(
            {std::string(s.name), picture, std::u32string(s.map), m.widths, m.height, s.spacing});
    }
}

Picture paint_font_strip(std::string_view picture)
{
    const FontStyle* s = style_of_picture(picture);
    if (!s)
        return {};
    Face face(dejavu_file(), s->size);
    if (!face.get())
        return {};
    const Measures m = measure(face.get(), *s);
    const int frames = static_cast<int>(s->map.size());
    SDL_Surface* strip =
        SDL_CreateRGBSurfaceWithFormat(0, m.cell * frames, m.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!strip)
        return {};
    SDL_FillRect(strip, nullptr, 0);
    for (int n = 0; n < frames; ++n) {
        const char32_t c = s->map[static_cast<size_t>(n)];
        if (c == U' ')
            continue;
        // A dark rim under a white letter: tinting colours the letter and keeps the rim.
        TTF_SetFontOutline(face.get(), s->outline);
        blit_glyph(face.get(), c, {26, 26, 42, 255}, strip, n * m.cell, 0);
        TTF_SetFontOutline(face.get(), 0);
        blit_glyph(face.get(), c, {255, 255, 255, 255}, strip, n * m.cell + s->outline, s->outline);
    }
    Picture p = picture_from_surface(strip);
    SDL_FreeSurface(strip);
    return p;
}

} // namespace qx3
