#pragma once
// Where the world's draw passes paint. The world only hands over what to draw; a renderer
// turns it into pixels (a window, a picture in memory) or records it for a test.

#include "engine/instance.h"
#include "engine/room.h"

namespace qx3 {

class World;

struct SpriteDraw {
    SpriteId sprite = no_sprite;
    double frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0;
    Color tint = c_white;
    double alpha = 1;
};

enum class DrawPass { world, world_end, gui_begin, gui, gui_end };

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void begin_frame(const World& /*world*/) {}
    virtual void begin_pass(DrawPass /*pass*/) {}
    virtual void sprite(const SpriteDraw& draw) = 0;
    virtual void layer(const World& world, const Layer& layer) = 0;
    virtual void end_frame() {}
};

} // namespace qx3
