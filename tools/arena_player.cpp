// Plays a room as its arena challenge the way a person at the touch controls would, reading
// the fight every step, and writes the keys it pressed as a recorded run: it hunts the bot
// to a shooting distance, backs off when the bot closes in, jumps walls and climbs to a bot
// above, and runs for a medkit when hurt. The gun aims and fires by itself. Keys are held
// at least a few steps, as a thumb holds them. Seed 1 plays the plain style; every other seed
// draws its own distances and timings (above 100 it also detours for guns, shields and quad
// damage, above 200 it climbs shafts wall to wall, above 300 it duels from far off, above 400
// it runs first for the heaviest gun), so a room
// can be tried in many styles, and a list of seeds plays each for a stretch of STRETCH steps
// (600), the last one going on. With --grow it chooses each stretch's style in turn, the one
// whose fight stands best a stretch further on, for a bot no one style outlasts;
// tools/polish_run.py --check scores how forgiving a run is.
//
//     qx3_arena_player [--grow] ROOM OUT [STEPS [SEED[,SEED...] [STRETCH]]]

#include "combat/creature.h"
#include "combat/obj_item.h"
#include "core/codes.h"
#include "core/game.h"
#include "engine/input_script.h"
#include "rooms/challenge_start.h"
#include "tools/scripted_keys.h"
#include "tools/tool_game.h"
#include "world/actor.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace qx3 {
namespace {

constexpr double anywhere = 1e9;

// How the player fights: the distances he keeps, how long he holds a choice.
struct Style {
    double near = 200, far = 420, above = 110, hurt = 45, detour = 0;
    int hold = 8, dodge = 50, hop = 10;
    bool climb = false;   // leaps from wall to wall toward a bot above
    bool big_gun = false; // runs for the arena's heaviest gun whatever he holds
};

class Player {
public:
    Player(Game& g, unsigned seed) : g_(g) { restyle(seed); }

    // Seed 1 plays the plain style; other seeds draw their own distances and timings.
    void restyle(unsigned seed)
    {
        rng_.seed(seed);
        style_ = {};
        if (seed == 1)
            return;
        auto real = [this](double a, double b) {
            return std::uniform_real_distribution<double>(a, b)(rng_);
        };
        style_.near = real(120, 320);
        style_.far = style_.near + real(120, 360);
        style_.hurt = real(25, 70);
        style_.dodge = static_cast<int>(real(30, 90));
        style_.hop = static_cast<int>(real(0, 20));
        if (seed > 100)
            style_.detour = real(200, 900);
        style_.climb = seed > 200;
        if (seed > 300) { // a long-range duel, healing early
            style_.near = real(300, 520);
            style_.far = std::min(620.0, style_.near + real(60, 200));
            style_.hurt = real(50, 80);
        }
        if (seed > 400) { // first of all to the biggest gun of the arena
            style_.big_gun = true;
            style_.detour = anywhere;
        }
    }

    Keys choose()
    {
        const actor* hero = g_.first<actor>();
        if (!hero)
            return {};
        if (const Instance* kit = medkit(*hero))
            return toward(*hero, kit->x, kit->y);
        const Instance* bot = nearest_bot(*hero);
        if (const Instance* item = pickup_near(*hero, bot))
            return toward(*hero, item->x, item->y);
        if (!bot)
            return wander(*hero);
        return fight(*hero, *bot);
    }

private:
    // The nearest of the list within `reach` of the hero that `fits`, or nothing.
    template <class T, class Fits>
    static const Instance* nearest(const actor& hero, const std::vector<T*>& list, double reach,
                                   Fits fits)
    {
        const Instance* best = nullptr;
        for (const T* i : list) {
            const double d = std::hypot(i->x - hero.x, i->y - hero.y);
            if (d < reach && fits(*i)) {
                best = i;
                reach = d;
            }
        }
        return best;
    }

    const Instance* medkit(const actor& hero) const
    {
        if (hero._health > style_.hurt)
            return nullptr;
        return nearest(hero, g_.all<obj_item>(), anywhere, [](const obj_item& item) {
            return item.active && item.item_type == item_health;
        });
    }

    // A gun, shield or quad damage within reach while the bot is far: worth the detour.
    const Instance* pickup_near(const actor& hero, const Instance* bot) const
    {
        if (bot && std::hypot(bot->x - hero.x, bot->y - hero.y) < style_.far)
            return nullptr;
        return nearest(hero, g_.all<obj_item>(), style_.detour, [&](const obj_item& item) {
            return item.active && item.visible && wanted(hero, item);
        });
    }

    bool wanted(const actor& hero, const obj_item& item) const
    {
        if (item.is<obj_item_quad_damage>())
            return true;
        if (item.item_type == item_shield)
            return hero._shield <= 0;
        if (item.item_type == item_weapon)
            return hero.weapon == g_.weapon_default ||
                   (style_.big_gun && item.item_name.starts_with("bfg") &&
                    !hero.weapon.starts_with("bfg"));
        return false;
    }

    const Instance* nearest_bot(const actor& hero) const
    {
        return nearest(hero, g_.all<creature>(), anywhere,
                       [](const creature& c) { return c.alive() && c.visible && c.is<enemy>(); });
    }

    Keys toward(const actor& hero, double x, double y)
    {
        if (style_.climb && y < hero.y - 2 * style_.above && !hero._bottom &&
            (hero._left || hero._right))
            return climb(hero);
        Keys k;
        k.right = x > hero.x + 8;
        k.left = x < hero.x - 8;
        k.up = blocked(hero, k) || (y < hero.y - style_.above && hero._bottom) || stuck(hero);
        if (!k.left && !k.right && y < hero.y - style_.above)
            k.right = hop_side_ > 0, k.left = hop_side_ < 0, k.up = true;
        return k;
    }

    Keys fight(const actor& hero, const Instance& bot)
    {
        const double dx = bot.x - hero.x, dy = bot.y - hero.y;
        const double ax = std::abs(dx);
        if (dy < -style_.above || ax > style_.far || std::abs(dy) > 300)
            return toward(hero, bot.x, bot.y);
        Keys k;
        if (ax < style_.near) {
            k.right = dx < 0;
            k.left = dx > 0;
        }
        k.up = blocked(hero, k) || (dodge_++ % style_.dodge) < style_.hop;
        return k;
    }

    Keys wander(const actor& hero)
    {
        if (hero._left)
            hop_side_ = 1;
        if (hero._right)
            hop_side_ = -1;
        Keys k;
        k.right = hop_side_ > 0;
        k.left = hop_side_ < 0;
        k.up = blocked(hero, k);
        return k;
    }

    // Jump held, he leaps off each wall he touches toward the other one.
    Keys climb(const actor& hero)
    {
        if (hero._right)
            hop_side_ = -1;
        else if (hero._left)
            hop_side_ = 1;
        Keys k;
        k.right = hop_side_ > 0;
        k.left = hop_side_ < 0;
        k.up = true;
        return k;
    }

    static bool blocked(const actor& hero, const Keys& k)
    {
        return (k.left && hero._left) || (k.right && hero._right);
    }

    bool stuck(const actor& hero)
    {
        const bool still = std::abs(hero.x - last_x_) < 1 && std::abs(hero.y - last_y_) < 1;
        last_x_ = hero.x;
        last_y_ = hero.y;
        still_ = still ? still_ + 1 : 0;
        if (still_ > 30 && std::uniform_int_distribution<int>(0, 1)(rng_))
            hop_side_ = -hop_side_;
        return still_ > 20;
    }

    Game& g_;
    std::mt19937 rng_;
    Style style_;
    int hop_side_ = 1, dodge_ = 0, still_ = 0;
    double last_x_ = 0, last_y_ = 0;
};

constexpr long every = 300;

// The fight every few steps: the hero's and the bots' places and health, and the frags.
void report(Game& g, long step, std::ostream& log)
{
    log << step << ": frags " << g.frag[0] << ":" << g.frag[1];
    if (const actor* h = g.first<actor>())
        log << " hero " << h->x << "," << h->y << " hp " << h->_health << " " << h->weapon;
    for (const creature* c : g.all<creature>())
        if (c->alive())
            log << " bot " << c->x << "," << c->y << " hp " << c->_health << " " << c->weapon;
    log << "\n";
}

// How a fight stands: the frags, both sides' health, whether it is won and at which step.
struct Outcome {
    bool win = false;
    long step = 0;
    int frags = 0, lost = 0;
    double hero = 0, bots = 0;

    // Frags first, then health: a try that leads by a frag beats any try a frag behind.
    double score() const
    {
        if (win)
            return 1e9 - step;
        return 1000.0 * (frags - lost) + hero - bots;
    }
};

Outcome outcome_of(Game& g, long step)
{
    Outcome o{g.win, step, g.frag[0], g.frag[1]};
    if (const actor* h = g.first<actor>())
        o.hero = h->_health + h->_shield;
    for (const creature* c : g.all<creature>())
        if (c->alive() && c->visible && c->is<enemy>())
            o.bots += c->_health + c->_shield;
    return o;
}

// Plays `steps` steps, each stretch of `stretch` steps in the next style of the list (the
// last one goes on), writing the keys to `out` and the fight every few steps to `log`.
Outcome fight(const std::string& room, const std::vector<unsigned>& styles, long stretch,
              long steps, std::ostream* out, std::ostream* log)
{
    const FreshFolder folder("qx3_arena_player");
    Game g;
    boot_seeded(g, folder.path);
    if (!challenge_start(g, room, mode_arena))
        return {};
    Player player(g, styles.front());
    size_t style = 0;
    if (out)
        *out << "0\n";
    Keys held;
    long since = 0, n = 0;
    for (; n < steps && !g.win; ++n) {
        if (const size_t next = std::min(styles.size() - 1, static_cast<size_t>(n / stretch));
            next != style)
            player.restyle(styles[style = next]);
        const Keys want = player.choose();
        if (!(want == held) && n - since >= Style{}.hold) {
            press(g.input, held, want);
            held = want;
            since = n;
            if (out)
                *out << line_of(n, held);
        }
        g.step();
        if (log && n % every == 0)
            report(g, n, *log);
    }
    if (out)
        *out << n << "\n";
    const Outcome o = outcome_of(g, n);
    g.end_game();
    return o;
}

// The styles tried for each stretch: a few of every family the seeds draw.
std::vector<unsigned> candidate_styles()
{
    std::vector<unsigned> list;
    for (unsigned family : {0u, 100u, 200u, 300u, 400u})
        for (unsigned n = 1; n <= 8; ++n)
            list.push_back(family + n);
    return list;
}

// Chooses the style of each stretch in turn: the one whose fight stands best a stretch
// further on, the styles before it kept.
std::vector<unsigned> grow(const std::string& room, long stretch, long steps)
{
    std::vector<unsigned> styles;
    for (long from = 0; from < steps; from += stretch) {
        Outcome best;
        unsigned chosen = 1;
        for (unsigned s : candidate_styles()) {
            std::vector<unsigned> tried = styles;
            tried.push_back(s);
            const Outcome o = fight(room, tried, stretch, from + 2 * stretch, nullptr, nullptr);
            if (s == candidate_styles().front() || o.score() > best.score()) {
                best = o;
                chosen = s;
            }
        }
        styles.push_back(chosen);
        std::cout << from << ": style " << chosen << " frags " << best.frags << ":" << best.lost
                  << " hero " << best.hero << " bot " << best.bots << "\n";
        if (best.win && best.step < from + stretch)
            break;
    }
    return styles;
}

bool plays_an_arena(const std::string& room)
{
    const FreshFolder folder("qx3_arena_player");
    Game g;
    boot_seeded(g, folder.path);
    const bool found = challenge_start(g, room, mode_arena);
    g.end_game();
    return found;
}

std::vector<unsigned> styles_of(const std::string& list)
{
    std::vector<unsigned> styles;
    size_t at = 0;
    while (at < list.size()) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos)
            comma = list.size();
        styles.push_back(static_cast<unsigned>(std::stoul(list.substr(at, comma - at))));
        at = comma + 1;
    }
    return styles;
}

int play(const std::string& room, const std::string& out_path, long steps,
         const std::vector<unsigned>& styles, long stretch)
{
    std::ofstream out(out_path);
    const Outcome o = fight(room, styles, stretch, steps, &out, &std::cout);
    std::cout << (o.win ? "won" : "not won") << " at step " << o.step << " frags " << o.frags << ":"
              << o.lost << "\n";
    return o.win ? 0 : 2;
}

} // namespace
} // namespace qx3

int main(int argc, char** argv)
{
    const bool growing = argc > 1 && std::string(argv[1]) == "--grow";
    const int first = growing ? 2 : 1;
    if (argc < first + 2) {
        std::cerr << "usage: qx3_arena_player [--grow] ROOM OUT [STEPS [STYLES [STRETCH]]]\n";
        return 1;
    }
    const std::string room = argv[first], out = argv[first + 1];
    const long steps = argc > first + 2 ? std::stol(argv[first + 2]) : 18000;
    const long stretch = argc > first + 4 ? std::stol(argv[first + 4]) : 600;
    if (!qx3::plays_an_arena(room)) {
        std::cerr << room << ": no arena is played there\n";
        return 1;
    }
    std::vector<unsigned> styles{1};
    if (growing)
        styles = qx3::grow(room, stretch, steps);
    else if (argc > first + 3)
        styles = qx3::styles_of(argv[first + 3]);
    return qx3::play(room, out, steps, styles, stretch);
}
