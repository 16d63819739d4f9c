// The captions of a busy screen (the shop's 60 buttons, each a translated caption of two
// lines) laid out in one frame, in Russian, up to the renderer, which takes the glyphs and
// does nothing with them. Goal: under 1% of the 16.7 ms step (167 us).

#include "assets/fonts.h"
#include "core/codes.h"
#include "core/game.h"
#include "core/locale_table.h"
#include "ui/text.h"

#include <benchmark/benchmark.h>

namespace qx3 {
namespace {

class GlyphSink : public Renderer {
public:
    void sprite(const SpriteDraw&) override { ++glyphs; }
    void triangles(const std::vector<Vertex>&) override {}
    long glyphs = 0;
};

void TranslatedCaptionsOfAFrame(benchmark::State& state)
{
    Game g;
    sc_font_config(g);
    sc_locale_config(g);
    g.ds_setting.locale = locale_russian;
    auto sink = std::make_unique<GlyphSink>();
    GlyphSink& glyphs = *sink;
    g.renderer = std::move(sink);
    const std::string_view keys[] = {"like the game ?#leave a comment, friend !", "boost weapon",
                                     "medkits drop", "tap to continue", "team"};
    for (auto _ : state)
        for (int n = 0; n < 60; ++n)
            sc_locale_draw_text(g, keys[n % 5], 100 + n, 200, {.scale = 0.6, .angle = 5});
    benchmark::DoNotOptimize(glyphs.glyphs);
}
BENCHMARK(TranslatedCaptionsOfAFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qx3
