#pragma once
// Draws one frame of a picture strip straight into pixels: scaled, turned, tinted and
// blended over what is there. The software renderer draws crowds of small sprites (the
// particles) this way, at a fraction of the cost of its own path, which copies each scaled
// or turned sprite through a picture of its own first.

#include "engine/instance.h"
#include "engine/picture.h"

#include <cstdint>

namespace qx3 {

// Pixels in rows, laid out as a Picture's (red in the low byte, alpha in the top one).
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0; // pixels from one row to the next
};

struct StripFrame {
    const Picture* strip = nullptr;
    int width = 0, height = 0;
    int frame = 0;
    double xorigin = 0, yorigin = 0;
};

// The frame's origin goes to (x, y); scales may be negative to mirror; the angle turns it
// counter-clockwise on the screen.
struct BlitPlace {
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0;
    Color tint = c_white;
    double alpha = 1;
    // The frame's shape in the flat colour `tint`.
    bool silhouette = false;
};

void blit_sprite(const PixelTarget& target, const StripFrame& source, const BlitPlace& place);

} // namespace qx3
