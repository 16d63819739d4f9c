#pragma once
// A renderer that writes down what it is asked to draw, for tests of the draw calls.

#include "engine/world.h"

#include <vector>

namespace qx3::test {

class Recorder : public Renderer {
public:
    void sprite(const SpriteDraw& d) override { sprites.push_back(d); }
    void triangles(const std::vector<Vertex>& v) override { shapes.push_back(v); }
    void begin_pass(const World&, DrawPass p) override { pass = p; }

    std::vector<SpriteDraw> sprites;
    std::vector<std::vector<Vertex>> shapes;
    DrawPass pass = DrawPass::world;
};

// Gives the world a recorder and answers it.
inline Recorder& record(World& world)
{
    auto r = std::make_unique<Recorder>();
    Recorder& kept = *r;
    world.renderer = std::move(r);
    return kept;
}

} // namespace qx3::test
