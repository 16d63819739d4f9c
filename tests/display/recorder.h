#pragma once
// A renderer that writes down what it is asked to draw, for tests of the draw calls.

#include "engine/world.h"

#include <string>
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

// What the recorded glyphs spell, in the order drawn (spaces are not drawn, so they do not
// show), and the font the last of them belongs to.
struct DrawnText {
    std::string text;
    FontId font = -1;
};

inline void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}

inline DrawnText drawn_text(const World& world, const Recorder& rec)
{
    DrawnText out;
    for (const SpriteDraw& s : rec.sprites)
        for (FontId f = 0; f < world.fonts.size(); ++f)
            if (world.fonts[f]->picture == s.sprite) {
                append_utf8(out.text, world.fonts[f]->map[static_cast<size_t>(s.frame)]);
                out.font = f;
            }
    return out;
}

} // namespace qx3::test
