#pragma once
// Where the world's draw passes paint. The drawing calls of the game (engine/draw.h) reduce
// everything to two shapes, sprites and coloured triangles, and a renderer turns those into
// pixels (a window, a picture in memory) or records them for a test. Coordinates are those
// of the pass: room pixels in the world passes, screen-space pixels in the others; the
// renderer applies the view.

#include "engine/box.h"
#include "engine/instance.h"

#include <vector>

namespace qx3 {

class World;

struct SpriteDraw {
    SpriteId sprite = no_sprite;
    double frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0;
    Color tint = c_white;
    double alpha = 1;
    // Draws the sprite's shape in the flat colour `tint` (the damage flash, black shapes).
    bool silhouette = false;
    // A part of the frame in its own pixels, placed by the part's top-left corner; empty
    // draws the whole frame placed by the sprite's origin.
    Box part{};
};

struct Vertex {
    double x = 0, y = 0;
    Color color = c_white;
    double alpha = 1;
};

enum class DrawPass { world, world_end, gui_begin, gui, gui_end };

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void begin_frame(const World& /*world*/) {}
    virtual void begin_pass(const World& /*world*/, DrawPass /*pass*/) {}
    virtual void sprite(const SpriteDraw& draw) = 0;
    // Many sprites in their order, as a particle system draws them.
    virtual void sprites(const std::vector<SpriteDraw>& draws)
    {
        for (const SpriteDraw& d : draws)
            sprite(d);
    }
    // Every three vertices make one triangle, coloured by blending its corners.
    virtual void triangles(const std::vector<Vertex>& vertices) = 0;
    virtual void end_frame() {}
    // Lets go of every picture made ready for drawing; each is made again when next drawn.
    virtual void flush_textures() {}

    // Off, the draw handlers still run but nothing is rasterised (catch-up steps, and
    // headless steps whose picture nobody asks for).
    bool enabled = true;
};

} // namespace qx3
