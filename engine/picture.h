#pragma once
// A picture in memory: pixels in rows, each a colour with its alpha in the top byte (red in
// the low byte, as the game writes colours). Sprites are painted into these, a whole strip
// of frames side by side, and screenshots come back as one.

#include "engine/instance.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;

namespace qx3 {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    bool empty() const { return pixels.empty(); }
    std::uint32_t at(int x, int y) const;
    Color color_at(int x, int y) const { return at(x, y) & 0xFFFFFF; }
    int alpha_at(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
};

// A copy of an SDL surface's pixels, in any of its formats.
Picture picture_from_surface(SDL_Surface* surface);

// Writes a PNG; false when the file could not be written (error() says why).
bool save_png(const Picture& picture, const std::filesystem::path& path, std::string* error);
// Reads a PNG (or any picture SDL_image knows); empty when it cannot be read.
Picture load_picture(const std::filesystem::path& path);

} // namespace qx3
