// Plays the game far longer than a test does, with a seeded stream of random touches and
// keys, to find what only a long run finds: memory faults and undefined behaviour (in the
// sanitised build, where any report ends the run), leaks, and memory that grows from room to
// room. It boots as the program does, on a data folder of its own, and goes through every
// room the menu can start, each entered through its mode as the menu would start it: the
// intro, every challenge, every level of every stage. In each it presses keys (the back key
// and the keys that switch screens too) and touches the screen at random. Between rooms it
// saves the money, boots a second game on the same folder and checks that it reads back what
// was saved.
//
//     qx3_soak [STEPS [SEED [STEPS_PER_ROOM]]]
//
// It prints the steps run, the rooms visited, the saves made (counted from the game's save
// log) and the memory at the start of each round of rooms and at its peak, and fails when
// the folder does not read back.

#include "assets/art.h"
#include "core/controller_total.h"
#include "core/game.h"
#include "core/money.h"
#include "engine/random.h"
#include "level/mode_start.h"

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace qx3 {
namespace {

constexpr int screen_width = 1280, screen_height = 720;

// Every key a screen or a level answers: the arrows, Enter, Backspace, Escape, Shift, Ctrl,
// right Ctrl, Space and the letters of the menus' doors.
constexpr std::array keys = {37, 38, 39, 40, 13, 8, 27, 16, 17, 163, 32, 65, 72, 73, 83, 87};

// One way into a room, as a menu button would start it.
struct Entry {
    int mode = mode_intro;
    int challenge = 0, stage = 0, level = 0;
};

std::vector<Entry> every_entry(const Game& g)
{
    std::vector<Entry> out{{.mode = mode_intro}};
    const auto& c = g.ds_challenge;
    for (size_t n = 0; n < c.names.size(); ++n)
        if (const auto it = c.entries.find(c.names[n]); it != c.entries.end())
            out.push_back({.mode = it->second.type, .challenge = static_cast<int>(n) + 1});
    for (int stage = 1; stage <= g.ds_stage.stage; ++stage)
        for (int level = 1; level <= g.ds_stage.level; ++level)
            out.push_back({.mode = mode_stage, .stage = stage, .level = level});
    return out;
}

void start(Game& g, const Entry& e)
{
    if (e.challenge)
        g.ds_challenge.current = e.challenge;
    if (e.stage) {
        g.ds_stage.current = e.stage;
        g.level = e.level;
    }
    sc_game_mode_start(g, e.mode);
}

void fit_screen(Game& g)
{
    g.display.width = g.screen_W = screen_width;
    g.display.height = g.screen_H = screen_height;
    if (g.display.gui_width <= 0 || g.display.gui_height <= 0) {
        g.display.gui_width = g.sW = screen_width;
        g.display.gui_height = g.sH = screen_height;
    }
    g.input.set_scale(static_cast<double>(g.display.width) / g.display.gui_width,
                      static_cast<double>(g.display.height) / g.display.gui_height);
}

void boot(Game& g, const std::filesystem::path& folder, std::uint64_t seed)
{
    g.data_dir = folder;
    g.seed = seed;
    g.random.reseed(seed);
    g.set_rooms_folder(std::string(QX3_SOURCE_DIR) + "/rooms");
    add_game_sprites(g.sprites);
    g.create<controller_total>(0, 0);
    fit_screen(g);
}

// A player's hands: keys held for a while and let go, a finger down, dragged and lifted,
// now and then the back key.
class Hands {
public:
    explicit Hands(std::uint64_t seed) : random_(seed) {}

    void play(Input& input)
    {
        if (chance(0.06))
            toggle_key(input);
        if (chance(0.04))
            touch(input);
        if (chance(0.004))
            input.back_key();
    }

    void let_go(Input& input)
    {
        for (size_t n = 0; n < keys.size(); ++n)
            if (held_[n])
                input.key_up(keys[n]);
        held_ = {};
        if (finger_)
            input.finger_up(0);
        finger_ = false;
    }

private:
    void toggle_key(Input& input)
    {
        const auto n = static_cast<size_t>(random_.irange(0, static_cast<int>(keys.size()) - 1));
        held_[n] = !held_[n];
        if (held_[n])
            input.key_down(keys[n]);
        else
            input.key_up(keys[n]);
    }

    void touch(Input& input)
    {
        const double x = random_.range(0, screen_width), y = random_.range(0, screen_height);
        if (!finger_) {
            input.finger_down(0, x, y);
            finger_ = true;
            return;
        }
        if (chance(0.5)) {
            input.finger_move(0, x, y);
            return;
        }
        input.finger_up(0);
        finger_ = false;
    }

    bool chance(double p) { return random_.range(0, 1) < p; }

    Random random_;
    std::array<bool, keys.size()> held_{};
    bool finger_ = false;
};

long resident_kib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peak_kib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Saves the money as a finished level would and boots a second game on the same folder,
// which must read back the same amounts.
bool reads_back(Game& g, std::uint64_t seed)
{
    sc_money_save(g);
    Game second;
    boot(second, g.data_dir, seed);
    const bool same = sc_money_get(second, money_gold) == sc_money_get(g, money_gold) &&
                      sc_money_get(second, money_crystal) == sc_money_get(g, money_crystal);
    second.end_game();
    if (!same)
        std::cerr << "the data folder read back other money than was saved: gold "
                  << sc_money_get(second, money_gold) << " for " << sc_money_get(g, money_gold)
                  << ", crystals " << sc_money_get(second, money_crystal) << " for "
                  << sc_money_get(g, money_crystal) << "\n";
    return same;
}

long saves_logged(const std::filesystem::path& log)
{
    std::ifstream in(log);
    long saves = 0;
    for (std::string line; std::getline(in, line);)
        saves += line.rfind("saved ", 0) == 0;
    return saves;
}

struct Soak {
    long steps = 20000;
    std::uint64_t seed = 1;
    long per_room = 1500;
};

int soak(const Soak& s, const std::filesystem::path& folder)
{
    Game g;
    boot(g, folder, s.seed);
    Hands hands(s.seed);
    const std::vector<Entry> entries = every_entry(g);
    std::set<std::string> rooms;
    size_t next = 0;
    for (long n = 0; n < s.steps; ++n) {
        if (n % s.per_room == 0 && n > 0) {
            hands.let_go(g.input);
            if (!reads_back(g, s.seed))
                return 1;
            if (next % entries.size() == 0) {
                std::cout << "round " << next / entries.size() + 1 << " at step " << n << ": "
                          << resident_kib() << " KiB resident\n";
            }
            g.quit_requested = false;
            start(g, entries[next++ % entries.size()]);
        }
        hands.play(g.input);
        g.step();
        rooms.insert(g.room());
    }
    hands.let_go(g.input);
    if (!reads_back(g, s.seed))
        return 1;
    g.end_game();
    std::cout << s.steps << " steps, " << rooms.size() << " rooms:";
    for (const std::string& r : rooms)
        std::cout << ' ' << r;
    std::cout << "\n";
    return 0;
}

} // namespace
} // namespace qx3

int main(int argc, char** argv)
{
    qx3::Soak s;
    if (argc > 1)
        s.steps = std::atol(argv[1]);
    if (argc > 2)
        s.seed = std::strtoull(argv[2], nullptr, 10);
    if (argc > 3)
        s.per_room = std::atol(argv[3]);
    if (s.steps <= 0 || s.per_room <= 0) {
        std::cerr << "usage: qx3_soak [STEPS [SEED [STEPS_PER_ROOM]]]\n";
        return 2;
    }
    char pattern[] = "/tmp/qx3_soak_XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("qx3_soak");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    const std::filesystem::path log = folder / "saves.log";
    std::FILE* log_file = std::fopen(log.c_str(), "w");
    if (log_file)
        setenv("QX3_SAVE_LOG_FD", std::to_string(fileno(log_file)).c_str(), 1);
    const int code = qx3::soak(s, folder);
    if (log_file)
        std::fclose(log_file);
    std::cout << qx3::saves_logged(log) << " saves, peak memory " << qx3::peak_kib() / 1024
              << " MiB\n";
    std::filesystem::remove_all(folder);
    return code;
}
