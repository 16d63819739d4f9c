// Prints where the hero goes in a speedrun room or the intro under a scripted input, a line
// every few steps: his place and health, the walls he touches, the keys left, the kills
// toward the goal, the boss's health and the moving walls' places. It is how a room's
// recorded run is written and mended. With --stage the room is played as level L of stage N,
// with --arena as its arena challenge.
//
//     qx3_run_track level_1 rooms/level_1.input [STEPS [EVERY [FROM]]]
//     qx3_run_track --stage 1 --level 4 arena_2 rooms/arena_2.boss_1.input
//     qx3_run_track --arena arena_1 rooms/arena_1.arena.input

#include "combat/boss.h"
#include "combat/creature.h"
#include "core/codes.h"
#include "core/game.h"
#include "engine/input_script.h"
#include "rooms/challenge_start.h"
#include "rooms/room_intro.h"
#include "rooms/speedrun_start.h"
#include "rooms/stage_room_start.h"
#include "tools/tool_game.h"
#include "world/actor.h"
#include "world/obj_key.h"
#include "world/obj_wall_dinamic.h"

#include <iostream>
#include <string>
#include <vector>

namespace qx3 {
namespace {

struct Track {
    std::string room, input;
    long steps = 3600, every = 10, from = 0;
    StartFlags start;
};

// Starts the room as the track asks: a stage level, an arena, or a speedrun or the intro.
bool start(Game& g, const Track& t)
{
    if (t.start.stage)
        return stage_room_start(g, t.room, t.start.stage, t.start.level);
    if (t.start.arena)
        return challenge_start(g, t.room, mode_arena);
    return speedrun_start(g, t.room) || intro_start(g, t.room);
}

void line(Game& g, long step)
{
    std::cout << step << ":";
    if (const auto* h = static_cast<const actor*>(g.first(kind_of<actor>()))) {
        std::cout << " " << h->x << "," << h->y << " hp " << h->_health << (h->_bottom ? " B" : "")
                  << (h->_left ? " L" : "") << (h->_right ? " R" : "");
    } else {
        std::cout << " no hero";
    }
    std::cout << " keys " << g.count(kind_of<obj_key>()) << " kills " << g.kill << "/" << g.kill_max
              << " enemies " << g.count(kind_of<enemy>()) << " screen " << g.ui_tag;
    if (g.game_mode == mode_arena)
        std::cout << " frags " << g.frag[0] << ":" << g.frag[1];
    for (const Entity* b : g.all<boss_ground>())
        std::cout << " boss hp " << b->_health;
    for (const Entity* b : g.all<boss_fly>())
        std::cout << " boss hp " << b->_health;
    for (const obj_wall_dinamic* w : g.all<obj_wall_dinamic>())
        std::cout << " [" << w->x << "," << w->y << "]";
    std::cout << "\n";
}

int run(const Track& t)
{
    const FreshFolder folder("qx3_run_track");
    Game g;
    boot_seeded(g, folder.path);
    InputScript script;
    if (!script.load(t.input)) {
        std::cerr << t.input << ": " << script.error() << "\n";
        return 1;
    }
    if (!start(g, t)) {
        std::cerr << "the room " << t.room << " cannot be played so\n";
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
    qx3::Track t;
    std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (const std::string flag = qx3::read_start_flags(words, t.start); !flag.empty()) {
            std::cerr << flag << ": not an option (--stage, --level, --arena)\n";
            return 1;
        }
        if (words.size() < 2) {
            std::cerr << "usage: qx3_run_track [--stage N [--level L] | --arena] ROOM INPUT "
                         "[STEPS [EVERY [FROM]]]\n";
            return 1;
        }
        t.room = words[0];
        t.input = words[1];
        if (words.size() > 2)
            t.steps = std::stol(words[2]);
        if (words.size() > 3)
            t.every = std::max(1L, std::stol(words[3]));
        if (words.size() > 4)
            t.from = std::stol(words[4]);
    } catch (const std::exception&) {
        std::cerr << "N, L, STEPS, EVERY and FROM are whole numbers\n";
        return 1;
    }
    return qx3::run(t);
}
