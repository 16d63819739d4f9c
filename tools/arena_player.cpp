// Plays a room as its arena challenge the way a person at the touch controls would, reading
// the fight every step, and writes the keys it pressed as a recorded run: it hunts the bot
// to a shooting distance, backs off when the bot closes in, jumps walls and climbs to a bot
// above, and runs for a medkit when hurt. The gun aims and fires by itself. Keys are held
// at least a few steps, as a thumb holds them. Seed 1 plays the plain style; every other seed
// draws its own distances and timings (above 100 it also detours for guns, shields and quad
// damage, above 200 it climbs shafts wall to wall, above 300 it duels from far off, above 400
// it runs first for the heaviest gun), so a room
// can be tried in many styles; tools/polish_run.py --check scores how forgiving a run is.
//
//     qx3_arena_player ROOM OUT [STEPS [SEED]]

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
    // Seed 1 plays the plain style; other seeds draw their own distances and timings.
    Player(Game& g, unsigned seed) : g_(g), rng_(seed)
    {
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
void report(Game& g, long step)
{
    std::cout << step << ": frags " << g.frag[0] << ":" << g.frag[1];
    if (const actor* h = g.first<actor>())
        std::cout << " hero " << h->x << "," << h->y << " hp " << h->_health << " " << h->weapon;
    for (const creature* c : g.all<creature>())
        if (c->alive())
            std::cout << " bot " << c->x << "," << c->y << " hp " << c->_health << " " << c->weapon;
    std::cout << "\n";
}

int play(const std::string& room, const std::string& out_path, long steps, unsigned seed)
{
    const FreshFolder folder("qx3_arena_player");
    Game g;
    boot_seeded(g, folder.path);
    if (!challenge_start(g, room, mode_arena)) {
        std::cerr << room << ": no arena is played there\n";
        return 1;
    }
    Player player(g, seed);
    std::ofstream out(out_path);
    out << "0\n";
    Keys held;
    long since = 0, n = 0;
    for (; n < steps && !g.win; ++n) {
        const Keys want = player.choose();
        if (!(want == held) && n - since >= Style{}.hold) {
            press(g.input, held, want);
            held = want;
            since = n;
            out << line_of(n, held);
        }
        g.step();
        if (n % every == 0)
            report(g, n);
    }
    out << n << "\n";
    std::cout << (g.win ? "won" : "not won") << " at step " << n << " frags " << g.frag[0] << ":"
              << g.frag[1] << "\n";
    g.end_game();
    return g.win ? 0 : 2;
}

} // namespace
} // namespace qx3

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: qx3_arena_player ROOM OUT [STEPS [SEED]]\n";
        return 1;
    }
    const long steps = argc > 3 ? std::stol(argv[3]) : 18000;
    const unsigned seed = argc > 4 ? static_cast<unsigned>(std::stoul(argv[4])) : 1;
    return qx3::play(argv[1], argv[2], steps, seed);
}
