// Prints where the hero goes in a speedrun room or the intro under a scripted input, a line
// every few steps: his place and health, the walls he touches, the keys left and the moving
// walls' places. It is how a room's recorded run is written and mended.
//
//     qx3_run_track level_1 rooms/level_1.input [STEPS [EVERY [FROM]]]

#include "assets/art.h"
#include "core/controller_total.h"
#include "core/game.h"
#include "engine/input_script.h"
#include "rooms/room_intro.h"
#include "rooms/speedrun_start.h"
#include "world/actor.h"
#include "world/obj_key.h"
#include "world/obj_wall_dinamic.h"

#include <filesystem>
#include <iostream>

namespace qx3 {
namespace {

struct Track {
    std::string room, input;
    long steps = 3600, every = 10, from = 0;
};

void line(Game& g, long step)
{
    std::cout << step << ":";
    if (const auto* h = static_cast<const actor*>(g.first(kind_of<actor>()))) {
        std::cout << " " << h->x << "," << h->y << " hp " << h->_health << (h->_bottom ? " B" : "")
                  << (h->_left ? " L" : "") << (h->_right ? " R" : "");
    } else {
        std::cout << " no hero";
    }
    std::cout << " keys " << g.count(kind_of<obj_key>());
    for (const obj_wall_dinamic* w : g.all<obj_wall_dinamic>())
        std::cout << " [" << w->x << "," << w->y << "]";
    std::cout << "\n";
}

int run(const Track& t)
{
    Game g;
    g.data_dir = std::filesystem::temp_directory_path() / "qx3_run_track";
    g.seed = 1;
    g.random.reseed(1);
    g.set_rooms_folder(std::string(QX3_SOURCE_DIR) + "/rooms");
    add_game_sprites(g.sprites);
    g.create<controller_total>(0, 0);
    InputScript script;
    if (!script.load(t.input)) {
        std::cerr << t.input << ": " << script.error() << "\n";
        return 1;
    }
    if (!speedrun_start(g, t.room) && !intro_start(g, t.room)) {
        std::cerr << "no speedrun nor the intro is played in " << t.room << "\n";
        return 1;
    }
    for (const obj_key* k : g.all<obj_key>())
        std::cout << "key " << k->x << "," << k->y << "\n";
    long n = 0;
    for (; n < t.steps && !g.win; ++n) {
        script.feed(n, g.input);
        g.step();
        if (n >= t.from && n % t.every == 0)
            line(g, n);
    }
    std::cout << (g.win ? "won" : "not won") << " at step " << n << "\n";
    g.end_game();
    return g.win ? 0 : 2;
}

} // namespace
} // namespace qx3

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: qx3_run_track ROOM INPUT [STEPS [EVERY [FROM]]]\n";
        return 1;
    }
    qx3::Track t{argv[1], argv[2]};
    try {
        if (argc > 3)
            t.steps = std::stol(argv[3]);
        if (argc > 4)
            t.every = std::max(1L, std::stol(argv[4]));
        if (argc > 5)
            t.from = std::stol(argv[5]);
    } catch (const std::exception&) {
        std::cerr << "STEPS, EVERY and FROM are whole numbers\n";
        return 1;
    }
    return qx3::run(t);
}
