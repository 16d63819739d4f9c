// Plays a boss level as a simple player would and writes the keys he pressed as a recorded
// run: left, right and jump only, each hold kept a stretch a person could keep. He keeps a
// shooting distance from the boss, hopping over what it throws, heals at the medkits and
// takes the shield when hurt; his gun aims and fires by itself. Each seed draws the player's
// own habits (how near he lets the boss come, how often he hops, how long he holds a key),
// so a search tries many players and keeps one that wins. Once the boss falls he goes back
// to the outer wall of his side and climbs the pit's tiers to its hanging finish.
//
//     qx3_boss_play --stage 6 arena_1 OUT.input [SEED [STEPS]]
//
// TRACE=1 prints where the hero and the boss are every 100 steps; REPLAY=FILE plays the run
// FILE instead of the player, to watch it so.

#include "combat/boss.h"
#include "combat/obj_item.h"
#include "core/game.h"
#include "engine/input_script.h"
#include "engine/random.h"
#include "level/obj_finish_air.h"
#include "rooms/stage_room_start.h"
#include "tools/scripted_keys.h"
#include "tools/tool_game.h"
#include "world/actor.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qx3 {
namespace {

// The boss level's camera preview ends and the controls answer some 240 steps after the
// start screen's press; a key held before then would be ignored until pressed anew.
constexpr long controls_answer = 420;

// The player's habits, drawn from his seed.
struct Habits {
    double near = 260, far = 420;
    int hop_every = 40, hop_for = 12;
    int think_every = 8;
    double heal_below = 0.5;
};

Habits habits_of(Random& r)
{
    Habits h;
    h.near = r.range(150, 350);
    h.far = h.near + r.range(80, 300);
    h.hop_every = r.irange(20, 70);
    h.hop_for = r.irange(8, std::max(9, h.hop_every / 2));
    h.think_every = r.irange(6, 14);
    h.heal_below = r.range(0.3, 0.8);
    return h;
}

const Entity* the_boss(Game& g)
{
    for (const Entity* b : g.all<boss_fly>())
        return b;
    for (const Entity* b : g.all<boss_ground>())
        return b;
    return nullptr;
}

const Instance* nearest(Game& g, Kind kind, const actor& h)
{
    const Instance* best = nullptr;
    double d = 1e9;
    for (const Instance* i : g.all(kind)) {
        const auto& item = i->as<obj_item>();
        if (!item.active)
            continue;
        const double e = std::hypot(i->x - h.x, i->y - h.y);
        if (e < d) {
            d = e;
            best = i;
        }
    }
    return best;
}

class Player {
public:
    Player(Game& g, Habits h) : g_(g), h_(h) {}

    Keys think(long step)
    {
        const auto* hero = static_cast<const actor*>(g_.first(kind_of<actor>()));
        if (!hero)
            return {};
        if (g_.kill >= g_.kill_max && g_.kill_max > 0)
            return to_finish(*hero, step);
        const Entity* boss = the_boss(g_);
        const bool hurt = hero->_health < h_.heal_below * hero->health_max;
        const Instance* kit = hurt ? nearest(g_, kind_of<obj_item_health>(), *hero) : nullptr;
        if (!kit && hurt)
            kit = nearest(g_, kind_of<obj_item_shield>(), *hero);
        if (!kit)
            kit = nearest(g_, kind_of<obj_item_weapon_random>(), *hero);
        if (kit)
            return walk_to(*hero, kit->x, step);
        if (!boss)
            return {};
        return keep_distance(*hero, *boss, step);
    }

private:
    Keys walk_to(const actor& hero, double x, long step)
    {
        Keys k;
        k.right = x > hero.x + 8;
        k.left = x < hero.x - 8;
        k.up = blocked(hero, k, step) || hop(step);
        return k;
    }
    Keys keep_distance(const actor& hero, const Entity& boss, long step)
    {
        const double dx = boss.x - hero.x;
        const bool toward = std::abs(dx) > h_.far, away = std::abs(dx) < h_.near;
        bool right = (toward && dx > 0) || (away && dx < 0);
        // Backed into a corner, he runs under the boss to the other side.
        if (away && ((right && hero.x > 1900) || (!right && hero.x < 200)))
            right = !right;
        Keys k;
        k.right = (toward || away) && right;
        k.left = (toward || away) && !right;
        k.up = blocked(hero, k, step) || hop(step);
        return k;
    }
    // To the finish hanging from the roof: back along the floor to the outer wall of his side,
    // then the climb up the tiers of that side - along the floor to the foot of the ledges,
    // wall to wall up them onto the middle's top - and a jump up from there.
    Keys to_finish(const actor& hero, long step)
    {
        if (side_ == 0)
            side_ = hero.x < middle ? -1 : 1;
        if (rest_until_ < 0)
            return to_outer_wall(hero, step);
        if (step < rest_until_)
            return {};
        if (touched_at_ < 0) {
            if (hero._bottom && (side_ < 0 ? hero._right : hero._left))
                touched_at_ = step;
            return mirrored({.right = true});
        }
        const long t = step - touched_at_;
        for (const auto& [until, keys] : climb)
            if (t < until)
                return mirrored(keys);
        return jumps(t - climbed);
    }
    // Jumps up into the finish from where he stands, every few seconds; some drift a little
    // toward the middle first, should he have landed wide of it.
    Keys jumps(long t) const
    {
        const long n = t / 150, in = t % 150;
        if (n < 1 || in >= 30)
            return {};
        const bool drift = n % 2 == 0 && in < 6;
        return mirrored({.left = drift, .up = true});
    }
    Keys to_outer_wall(const actor& hero, long step)
    {
        Keys k;
        k.left = side_ < 0;
        k.right = side_ > 0;
        const bool there = hero._bottom && (side_ < 0 ? hero._left && hero.x < 120
                                                      : hero._right && hero.x > 2 * middle - 120);
        if (there) {
            rest_until_ = step + 30;
            return {};
        }
        k.up = blocked(hero, k, step);
        return k;
    }
    Keys mirrored(Keys k) const
    {
        if (side_ > 0)
            std::swap(k.left, k.right);
        return k;
    }
    static constexpr double middle = 1056;
    // The climb from the foot of the ledges, each hold until the step after the touch it names:
    // a cling on the ledge's face waits out a press early or late.
    static constexpr std::pair<long, Keys> climb[] = {
        {20, {.right = true}},
        {57, {.right = true, .up = true}},
        {83, {.left = true, .right = true}},
        {97, {.up = true}},
        {110, {.left = true, .up = true}},
        {138, {.up = true}},
        {203, {.right = true, .up = true}},
    };
    static constexpr long climbed = 203;

    // Against a wall he holds the jump long enough to get over it.
    bool blocked(const actor& hero, const Keys& k, long step)
    {
        if ((k.right && hero._right) || (k.left && hero._left))
            climb_until_ = step + 30;
        return step < climb_until_;
    }
    bool hop(long step) const { return step % h_.hop_every < h_.hop_for; }

    Game& g_;
    Habits h_;
    long climb_until_ = 0;
    int side_ = 0;
    long rest_until_ = -1, touched_at_ = -1;
};

// Where the hero and the boss are, for watching a try.
void trace_line(Game& g, long step)
{
    const auto* hero = static_cast<const actor*>(g.first(kind_of<actor>()));
    const Entity* boss = the_boss(g);
    std::cerr << step << ": hero " << hero->x << "," << hero->y << " hp " << hero->_health;
    if (boss)
        std::cerr << " boss " << boss->x << "," << boss->y << " hp " << boss->_health;
    std::cerr << "\n";
}

int play(int stage, const std::string& room, const std::string& out, std::uint64_t seed, long steps,
         bool trace, const std::string& replay_path)
{
    const FreshFolder folder("qx3_boss_play");
    Game g;
    boot_seeded(g, folder.path);
    if (!stage_room_start(g, room, stage, g.ds_stage.level)) {
        std::cerr << "the room " << room << " cannot be played so\n";
        return 1;
    }
    Random r(seed);
    const Habits habits = habits_of(r);
    Player player(g, habits);
    const int think_every = habits.think_every;
    std::string text = "0\n150 key enter\n155\n";
    InputScript start;
    start.read(text);
    Keys held;
    InputScript replay;
    const bool replaying = !replay_path.empty();
    if (replaying && !replay.load(replay_path)) {
        std::cerr << replay_path << ": " << replay.error() << "\n";
        return 1;
    }
    long n = 0;
    for (; n < steps && !g.win; ++n) {
        if (replaying) {
            replay.feed(n, g.input);
        } else if (n < controls_answer) {
            start.feed(n, g.input);
        } else if (n % think_every == 0 || (g.kill_max > 0 && g.kill >= g.kill_max)) {
            const Keys now = player.think(n);
            if (!(now == held)) {
                press(g.input, held, now);
                text += line_of(n, now);
                held = now;
            }
        }
        g.step();
        if (!g.first(kind_of<actor>()))
            break;
        if (trace && n % 100 == 0)
            trace_line(g, n);
    }
    const auto* hero = static_cast<const actor*>(g.first(kind_of<actor>()));
    const Entity* boss = the_boss(g);
    std::cout << "seed " << seed << (g.win ? " won" : " lost") << " at step " << n << " hero hp "
              << (hero ? hero->_health : 0) << " boss hp " << (boss ? boss->_health : 0)
              << " kills " << g.kill << "/" << g.kill_max << "\n";
    std::ofstream(out) << text << n + 10 << "\n";
    g.end_game();
    return g.win ? 0 : 2;
}

} // namespace
} // namespace qx3

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() < 4 || words[0] != "--stage") {
        std::cerr << "usage: qx3_boss_play --stage N ROOM OUT [SEED [STEPS]]\n";
        return 1;
    }
    try {
        const int stage = std::stoi(words[1]);
        const std::uint64_t seed = words.size() > 4 ? std::stoull(words[4]) : 1;
        const long steps = words.size() > 5 ? std::stol(words[5]) : 60 * 60 * 4;
        return qx3::play(stage, words[2], words[3], seed, steps, std::getenv("TRACE") != nullptr,
                         std::getenv("REPLAY") ? std::getenv("REPLAY") : "");
    } catch (const std::exception&) {
        std::cerr << "N, SEED and STEPS are whole numbers\n";
        return 1;
    }
}
