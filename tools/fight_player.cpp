// Plays a boss level as a small scripted player and writes its key changes as a recorded run:
// each step it reads the hero, the boss and the pickups and holds left, right or jump as a
// person on the touch controls would, keeping a key a few steps at least. The run it writes
// replays to the same fight; tools/polish_run.py then makes it forgiving of timing.
//
//     qx3_fight_player --stage 1 --level 4 arena_2 rooms/arena_2.boss_1.input [STEPS [SEED]]
//
// SEED varies the player's own choices (its hops and waits), so tries differ; QX3_NEAR and
// QX3_FAR (260 and 420 px) set the distance it keeps from the boss, QX3_HOP (40) the steps
// between its hops. It knows the way up to the hanging finish of arena_2 and of arena_1. The
// runs of arena_1's walking boss_3 and flying boss_5 were written as held stretches instead:
// stands and turns against walls, which a fight diverging under moved presses cannot throw off.

#include "combat/boss.h"
#include "combat/obj_item.h"
#include "core/game.h"
#include "engine/input_script.h"
#include "engine/random.h"
#include "level/obj_finish.h"
#include "rooms/stage_room_start.h"
#include "tools/scripted_keys.h"
#include "tools/tool_game.h"
#include "world/actor.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qx3 {
namespace {

// What the player sees of the fight in a step.
struct View {
    Game& g;
    const actor* hero;
    const Entity* boss;
    long step;
};

// The player: where the hero goes and when he hops, chosen afresh each step.
class Player {
public:
    Player(std::string room, std::uint64_t seed) : room_(std::move(room)), random_(seed)
    {
        if (const char* e = std::getenv("QX3_NEAR"))
            near_ = std::stod(e);
        if (const char* e = std::getenv("QX3_FAR"))
            far_ = std::stod(e);
        if (const char* e = std::getenv("QX3_HOP"))
            hop_every_ = std::stoi(e);
    }

    Keys choose(const View& v)
    {
        const actor& h = *v.hero;
        if (!v.boss)
            return room_ == "arena_1" ? to_hanging_finish(v) : to_finish(v);
        if (room_ == "arena_2" && h.x < shaft_right && h.y > 480)
            return climb(h);
        if (const Instance* gun = nearest_pickup(v); gun)
            return walk_to(h, gun->x, gun->y);
        return keep_distance(h, *v.boss);
    }

private:
    // Up the shaft wall to wall: jump held, he leaps off each wall toward the other one.
    Keys climb(const actor& h)
    {
        if (h._right)
            way_ = -1;
        else if (h._left || h._bottom)
            way_ = 1;
        return {.left = way_<0, .right = way_> 0, .up = true};
    }

    // A weapon pickup, or a medkit when hurt, within reach of the hero's level.
    const Instance* nearest_pickup(const View& v)
    {
        const actor& h = *v.hero;
        const Instance* best = nullptr;
        double best_d = 1e9;
        auto consider = [&](const Instance& i) {
            const double d = std::abs(i.x - h.x) + 2 * std::abs(i.y - h.y);
            if (d < best_d && std::abs(i.y - h.y) < 200) {
                best = &i;
                best_d = d;
            }
        };
        for (const obj_item_weapon_random* w : v.g.all<obj_item_weapon_random>())
            if (w->active && h.weapon == "blaster_1")
                consider(*w);
        if (h._health < 0.6 * h.health_max)
            for (const obj_item_health* m : v.g.all<obj_item_health>())
                if (m->active)
                    consider(*m);
        return best_d < 900 ? best : nullptr;
    }

    Keys walk_to(const actor& h, double x, double /*y*/)
    {
        Keys k;
        if (std::abs(x - h.x) > 12) {
            k.right = x > h.x;
            k.left = !k.right;
        }
        k.up = (k.right && h._right) || (k.left && h._left) || hop(40, 10);
        return k;
    }

    Keys keep_distance(const actor& h, const Entity& boss)
    {
        const double dx = boss.x - h.x;
        if (std::abs(dx) > far_)
            dir_ = dx > 0 ? 1 : -1;
        else if (std::abs(dx) < near_)
            dir_ = dx > 0 ? -1 : 1;
        else if (std::abs(dx) > near_ + 60 && std::abs(dx) < far_ - 60)
            dir_ = 0;
        if ((dir_ > 0 && h._right) || (dir_ < 0 && h._left))
            dir_ = -dir_; // cornered: run under the boss to the open side
        return {.left = dir_<0, .right = dir_> 0, .up = hop(hop_every_, 12)};
    }

    // To the hanging finish over the middle ledge: left to the tower's wall, up the gap beside
    // it wall to wall onto the tower, and right over the ledges to jump under the finish.
    Keys to_finish(const View& v)
    {
        const actor& h = *v.hero;
        const Instance* f = v.g.first(kind_of<obj_finish>());
        if (!f)
            return {};
        if (route_ == 0) {
            if (h.y < 470 && h._bottom)
                route_ = 2;
            else if (h._left && h.x < 600)
                route_ = 1;
            else
                return {.left = true};
        }
        if (route_ == 1) {
            if (h.y > 470 || !h._bottom)
                return climb(h);
            route_ = 2;
        }
        if (h.y > 400 && h.x < 860)
            return {.right = true, .up = h.x > 500};
        if (std::abs(f->x - h.x) > 24)
            return {.left = f->x<h.x, .right = f->x> h.x, .up = h.y > 370};
        return {.up = true};
    }

    // arena_1's way to the hanging finish: left to the room's wall, hopping up the steps on the
    // way, a wait there, then the held stretches that climb the ledges from the wall.
    Keys to_hanging_finish(const View& v)
    {
        const actor& h = *v.hero;
        if (climb_from_ < 0) {
            if (!(h._left && h._bottom && h.x < 100 && h.y > 800))
                return {.left = true, .up = h._left && h.x > 100};
            climb_from_ = v.step + 30;
        }
        struct Stretch {
            long at;
            Keys keys;
        };
        static const std::vector<Stretch> climb{{0, {.right = true}},
                                                {32, {.right = true, .up = true}},
                                                {48, {.right = true}},
                                                {60, {}},
                                                {120, {.right = true, .up = true}},
                                                {148, {}},
                                                {178, {.left = true}},
                                                {186, {.left = true, .up = true}},
                                                {202, {}},
                                                {242, {.right = true}},
                                                {254, {.right = true, .up = true}},
                                                {270, {}},
                                                {300, {.right = true, .up = true}},
                                                {320, {}},
                                                {350, {.right = true, .up = true}},
                                                {358, {.up = true}},
                                                {398, {}}};
        Keys k{.left = true};
        for (const Stretch& s : climb)
            if (v.step >= climb_from_ + s.at)
                k = s.keys;
        return k;
    }

    // A hop of `held` steps every `every` steps or so.
    bool hop(int every, int held)
    {
        if (hop_at_ <= 0)
            hop_at_ = every + random_.irange(-8, 8);
        --hop_at_;
        return hop_at_ < held;
    }

    static constexpr double shaft_right = 240;
    std::string room_;
    Random random_;
    int way_ = 1, dir_ = 0, hop_at_ = 0, route_ = 0;
    long climb_from_ = -1;
    double far_ = 420, near_ = 260;
    int hop_every_ = 40;
};

const Entity* boss_of(Game& g)
{
    for (const Entity* b : g.all<boss_ground>())
        if (b->alive())
            return b;
    for (const Entity* b : g.all<boss_fly>())
        if (b->alive())
            return b;
    return nullptr;
}

struct Play {
    std::string room, out;
    StartFlags start{.stage = 1, .level = 4};
    long steps = 60 * 60 * 3;
    std::uint64_t seed = 1;
};

// The start as the recorded runs make it: the start screen's play button after the roll.
constexpr long enter_at = 150, controls_at = 400;
constexpr int shortest_hold = 6;

int run(const Play& p)
{
    const FreshFolder folder("qx3_fight_player");
    Game g;
    boot_seeded(g, folder.path);
    if (!stage_room_start(g, p.room, p.start.stage, p.start.level)) {
        std::cerr << "the room " << p.room << " cannot be played so\n";
        return 1;
    }
    std::ostringstream run;
    run << "0\n" << enter_at << " key enter\n" << enter_at + 5 << "\n";
    InputScript start;
    start.read(run.str());
    Player player(p.room, p.seed);
    Keys held;
    long changed = 0, n = 0;
    for (; n < p.steps && !g.win; ++n) {
        if (n < controls_at) {
            start.feed(n, g.input);
        } else if (const actor* h = g.first<actor>(); h && n - changed >= shortest_hold) {
            const Keys want = player.choose({g, h, boss_of(g), n});
            if (!(want == held)) {
                press(g.input, held, want);
                held = want;
                changed = n;
                run << line_of(n, held);
            }
        }
        g.step();
        if (n % 150 == 0) {
            const actor* h = g.first<actor>();
            const Entity* b = boss_of(g);
            std::cerr << n << ": "
                      << (h ? std::to_string(h->x) + "," + std::to_string(h->y) + " hp " +
                                  std::to_string(h->_health)
                            : "no hero")
                      << " boss " << (b ? b->_health : 0) << " at "
                      << (b ? std::to_string(b->x) + "," + std::to_string(b->y) : "-") << "\n";
        }
        if (!g.first<actor>())
            break;
    }
    std::cout << (g.win ? "won" : "not won") << " at step " << n << "\n";
    std::ofstream(p.out) << run.str();
    g.end_game();
    return g.win ? 0 : 2;
}

} // namespace
} // namespace qx3

int main(int argc, char** argv)
{
    qx3::Play p;
    std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (const std::string flag = qx3::read_start_flags(words, p.start);
            !flag.empty() || p.start.arena) {
            std::cerr << (flag.empty() ? "--arena" : flag)
                      << ": not an option (--stage, --level)\n";
            return 1;
        }
        if (words.size() < 2) {
            std::cerr << "usage: qx3_fight_player --stage N [--level L] ROOM OUT [STEPS [SEED]]\n";
            return 1;
        }
        p.room = words[0];
        p.out = words[1];
        if (words.size() > 2)
            p.steps = std::stol(words[2]);
        if (words.size() > 3)
            p.seed = std::stoull(words[3]);
    } catch (const std::exception&) {
        std::cerr << "N, L, STEPS and SEED are whole numbers\n";
        return 1;
    }
    return qx3::run(p);
}
