#include "app/run.h"

#include "app/audio_out.h"
#include "app/dump.h"
#include "app/showcase_room.h"
#include "app/touch_room.h"
#include "assets/art.h"
#include "assets/fonts.h"
#include "core/controller_total.h"
#include "core/game.h"
#include "engine/data_folder.h"
#include "engine/game_files.h"
#include "engine/input_script.h"
#include "engine/save_log.h"
#include "engine/sdl_events.h"
#include "engine/sdl_renderer.h"
#include "rooms/challenge_start.h"
#include "rooms/room_intro.h"
#include "rooms/speedrun_start.h"
#include "rooms/stage_room_start.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace qx3 {
namespace {

// The most steps run to catch up before a frame is drawn; time beyond is let go.
constexpr long max_catch_up = 4;
constexpr int steps_per_second = 60;

// Fits the logical screen to the display when the game's boot has not done so, and keeps
// raw touch positions in display pixels.
void fit_display(Game& g)
{
    g.screen_W = g.display.width;
    g.screen_H = g.display.height;
    if (g.display.gui_width <= 0 || g.display.gui_height <= 0) {
        const ScreenSize s = fit_screen({g.view.port_width, g.view.port_height},
                                        {g.display.width, g.display.height});
        g.display.gui_width = g.sW = s.width;
        g.display.gui_height = g.sH = s.height;
    }
    g.input.set_scale(static_cast<double>(g.display.width) / g.display.gui_width,
                      static_cast<double>(g.display.height) / g.display.gui_height);
}

bool prepare(Game& g, const Options& o, const GameFiles& files, InputScript& script)
{
    g.set_rooms_folder(files.rooms());
    add_game_sprites(g.sprites);
    sc_font_config(g);
    // The boot seeds again from the same setting when the room holds the master controller.
    g.seed = o.seed;
    if (o.seed)
        g.random.reseed(*o.seed);
    else
        g.random.reseed_fresh();
    if (!o.data_dir.empty())
        g.data_dir = o.data_dir;
    auto analytics = std::make_unique<DesktopAnalytics>();
    analytics->log_file = data_folder(g.data_dir) / "qx3_analytics.log";
    g.analytics = std::move(analytics);
    if (!o.input.empty() && !script.load(o.input)) {
        std::cerr << "--input: " << script.error() << '\n';
        return false;
    }
    add_showcase_room(g);
    add_touch_room(g);
    const std::string room = o.room.empty() ? room_menu : o.room;
    // The menu room's master controller boots the game; a run that starts elsewhere boots
    // it first, so every room finds its tables.
    if (room != room_menu)
        g.create<controller_total>(0, 0);
    if (o.speedrun && !speedrun_start(g, room)) {
        std::cerr << "--speedrun: no speedrun is played in " << room << '\n';
        return false;
    }
    if (o.arena && !challenge_start(g, room, mode_arena)) {
        std::cerr << "--arena: no arena is played in " << room << '\n';
        return false;
    }
    if (o.stage && !stage_room_start(g, room, o.stage, o.level)) {
        std::cerr << "--stage: no stage " << o.stage << ", or no room " << room << '\n';
        return false;
    }
    if (!o.speedrun && !o.arena && !o.stage && !intro_start(g, room) && !g.enter_room(room)) {
        std::cerr << "--room: " << g.room_error() << '\n';
        return false;
    }
    fit_display(g);
    return true;
}

// Names once each kind a map placed that the game does not build yet, kept in place inert.
void report_unknown_kinds(const Game& g)
{
    if (g.unknown_kinds().empty())
        return;
    std::cerr << "kinds not built yet, kept in place:";
    for (const std::string& kind : g.unknown_kinds())
        std::cerr << ' ' << kind;
    std::cerr << '\n';
}

// The dump shows the world as the last step left it; the game then ends through its
// clean-up handlers.
bool finish(Game& g, const Options& o, const SdlRenderer* r)
{
    report_unknown_kinds(g);
    bool ok = true;
    std::string error;
    if (!o.screenshot.empty() && !save_png(r ? r->frame() : Picture{}, o.screenshot, &error)) {
        std::cerr << "--screenshot: " << error << '\n';
        ok = false;
    }
    if (!o.dump.empty() && !write_dump(g, o.dump, &error)) {
        std::cerr << "--dump: " << error << '\n';
        ok = false;
    }
    g.end_game();
    return ok;
}

void one_step(Game& g, InputScript& script, bool drawn)
{
    script.feed(g.step_count(), g.input);
    if (g.renderer)
        g.renderer->enabled = drawn;
    if (save_log_on())
        save_log("step " + std::to_string(g.step_count()) + '\n');
    g.step();
}

int run_headless(Game& g, const Options& o, const GameFiles& files)
{
    g.display.width = o.width;
    g.display.height = o.height;
    InputScript script;
    if (!start_audio(g, o, files, false) || !prepare(g, o, files, script))
        return 1;
    SdlRenderer* r = nullptr;
    if (!o.screenshot.empty()) {
        auto made = SdlRenderer::headless(game_painter(files.overrides()));
        r = made.get();
        g.renderer = std::move(made);
    }
    const long steps = o.steps >= 0 ? o.steps : steps_per_second;
    for (long n = 0; n < steps && !g.quit_requested; ++n)
        one_step(g, script, n + 1 == steps);
    const bool heard = end_audio(g, o);
    const bool ok = finish(g, o, r) && heard;
    return ok ? 0 : 1;
}

int run_window(Game& g, const Options& o, const GameFiles& files)
{
    std::string error;
    auto made = SdlRenderer::window({"qx3", o.width, o.height, o.fullscreen},
                                    game_painter(files.overrides()), &error);
    if (!made) {
        std::cerr << error << '\n';
        return 1;
    }
    SdlRenderer& r = *made;
    g.renderer = std::move(made);
    pump_events(g, r);
    InputScript script;
    if (!start_audio(g, o, files, true) || !prepare(g, o, files, script))
        return 1;
    // Step k is due k/60 s after the start, so the step times never drift; a frame runs
    // the steps that are due, at most four, and draws only the last of them.
    Uint64 start = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    long done = 0;
    while ((o.steps < 0 || done < o.steps) && !g.quit_requested) {
        if (!pump_events(g, r))
            break;
        fit_display(g);
        const double elapsed = (SDL_GetPerformanceCounter() - start) / ticks;
        long due = static_cast<long>(elapsed * steps_per_second) - done;
        if (due <= 0) {
            SDL_Delay(1);
            continue;
        }
        if (due > max_catch_up) {
            start += static_cast<Uint64>((due - max_catch_up) * ticks / steps_per_second);
            due = max_catch_up;
        }
        if (o.steps >= 0)
            due = std::min(due, o.steps - done);
        for (long n = 0; n < due && !g.quit_requested; ++n, ++done) {
            r.keep_frame = !o.screenshot.empty() && (o.steps < 0 || done + 1 == o.steps);
            one_step(g, script, n + 1 == due);
        }
    }
    const bool ok = finish(g, o, &r);
    return ok ? 0 : 1;
}

// The game's own files, found through the program's own path, so a copied or installed
// program starts from any folder; said, with every place looked, when they are missing.
std::optional<GameFiles> game_files()
{
    char* base = SDL_GetBasePath();
    const std::filesystem::path program = base ? base : "";
    SDL_free(base);
    std::string looked;
    std::optional<GameFiles> files = find_game_files(program, QX3_INSTALL_DATA_DIR, &looked);
    if (!files)
        std::cerr << "qx3: the game's files are missing: no rooms in " << looked << '\n';
    return files;
}

} // namespace

int run_game(Game& game, const Options& options)
{
    const std::optional<GameFiles> files = game_files();
    if (!files)
        return 1;
    if (options.headless)
        return run_headless(game, options, *files);
    return run_window(game, options, *files);
}

} // namespace qx3
