/*
 * Moves pictures between memory, SDL surfaces and files, using RGBA32 surfaces so that a pixel is
 * 4 bytes on both sides. Loading goes through picture_from_surface and gives an empty picture on
 * failure, while save_png returns false and fills the error text if one is asked for.
 */
#include "engine/picture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace qx3 {

std::uint32_t Picture::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    return pixels[static_cast<size_t>(y) * width + x];
}

bool save_png(const Picture& picture, const std::filesystem::path& path, std::string* error)
{
    if (picture.empty()) {
        if (error)
            *error = "no frame was drawn";
        return false;
    }
    // The surface borrows the picture's pixels instead of copying them; saving only reads them,
    // hence the const_cast.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(picture.pixels.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, path.string().c_str()) == 0;
    if (!ok && error)
        *error = "cannot write " + path.string() + ": " + SDL_GetError();
    SDL_FreeSurface(s);
    return ok;
}

Picture picture_from_surface(SDL_Surface* surface)
{
    if (!surface)
        return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s)
        return {};
    Picture p(s->w, s->h);
    SDL_LockSurface(s);
    // Copied row by row, because a surface's pitch may be wider than its pixels while the
    // picture's rows are packed.
    for (int y = 0; y < s->h; ++y)
        SDL_memcpy(&p.pixels[static_cast<size_t>(y) * s->w],
                   static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                   static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return p;
}

Picture load_picture(const std::filesystem::path& path)
{
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    Picture p = picture_from_surface(loaded);
    if (loaded)
        SDL_FreeSurface(loaded);
    return p;
}

} // namespace qx3
