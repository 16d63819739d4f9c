/*
 * Builds the challenge table from two lists of rows, one for arenas and one for speedruns. Each
 * row is laid over a copy of its mode's template and stored by key; a last pass in menu order then
 * completes the medal times and scales the rewards. The reward records in `ds_cost` must be in
 * place before the build, because the amounts are copied then. The lookups at the end turn the
 * current position, counted from 1, into a key and its entry.
 */
#include "core/challenge_table.h"

#include "core/game.h"
#include "engine/maths.h"

#include <algorithm>

namespace qx3 {
namespace {

// One row of the arena list. Rows are filled by position, so the order of these fields must match
// the braces below.
struct Arena {
    const char* key;
    const char* room;
    const char* preview;
    const char* weather;
    int hardcore;
    const char* bot;
    int frag;
    const char* weapon;
    std::vector<std::string> weapon_item;
};

// One row of the speedrun list, also filled by position.
struct Speedrun {
    const char* key;
    const char* room;
    const char* preview;
    const char* weather;
    int hardcore;
    // Seconds for the first medal; the second medal's time is derived from it in the build.
    double medal_time;
};

const std::vector<Arena>& arenas()
{
    // Built on the first call and kept, so later builds reuse the same rows.
    static const std::vector<Arena> list{
        {"a1",
         "arena_1",
         "s_preview_2",
         "evening",
         1,
         "cfg1",
         5,
         "blaster_1",
         {"rocket_1", "blaster_3"}},
        {"a2", "arena_2", "s_preview_6", "night", 3, "cfg2", 10, "railgun_1", {}},
        {"a3",
         "arena_3",
         "s_preview_10",
         "desert",
         2,
         "cfg3",
         10,
         "blaster_1",
         {"rocket_3", "bfg_1"}},
        {"a4",
         "arena_4",
         "s_preview_13",
         "jungle",
         2,
         "cfg2",
         10,
         "blaster_1",
         {"railgun_2", "rocket_4"}},
        {"a5", "arena_5", "s_preview_14", "jungle", 2, "cfg1", 10, "blaster_1", {"random"}},
    };
    return list;
}

const std::vector<Speedrun>& speedruns()
{
    // A key does not follow its room: `s1` runs in `arena_4`, the room of `a4`, and `s2` in
    // `level_7`.
    static const std::vector<Speedrun> list{
        {"tr1", "train_1", "s_preview_15", "day", 0, 20},
        {"tr2", "train_2", "s_preview_16", "evening", 0, 20},
        {"tr3", "train_3", "s_preview_17", "desert", 0, 15},
        {"s1", "arena_4", "s_preview_1", "day", 1, 20},
        {"s2", "level_7", "s_preview_3", "night", 1, 16},
        {"s3", "level_3", "s_preview_4", "green", 1, 23},
        {"s4", "level_2", "s_preview_5", "evening", 1, 22},
        {"s5", "level_1", "s_preview_7", "day", 1, 19},
        {"s6", "level_8", "s_preview_8", "dragon", 1, 9},
        {"s7", "level_5", "s_preview_9", "desert", 1, 26},
        {"s8", "level_4", "s_preview_11", "dragon", 2, 21},
        {"s9", "level_6", "s_preview_12", "desert", 2, 10},
        {"s10", "level_9", "s_preview_18", "day", 1, 13},
        {"s11", "level_10", "s_preview_19", "green", 2, 16},
        {"s12", "level_11", "s_preview_20", "dragon", 3, 28},
        {"s13", "level_13", "s_preview_21", "night", 1, 36},
        {"s14", "level_14", "s_preview_22", "desert", 2, 33},
        {"s15", "level_12", "s_preview_23", "gray", 3, 30},
    };
    return list;
}

// Every challenge scales the base amounts of its record by its difficulty, a half going to
// the even neighbour.
void scale_reward(const Game& g, ChallengeEntry& e)
{
    // Without a matching record the entry keeps its empty reward lists.
    const CostTable::Reward* record = g.ds_cost.reward_record(e.reward_record);
    if (!record)
        return;
    // Difficulty 1 gives a factor of 1 and leaves the base amounts as they are. Each level above
    // adds `hardcore_power` percent, and the 0 of the training runs takes one such share off.
    const double factor = 1 + (e.hardcore - 1) * g.ds_cost.reward.hardcore_power / 100;
    e.reward.clear();
    for (int amount : record->reward)
        e.reward.push_back(static_cast<int>(round_even(amount * factor)));
    e.reward_type = record->reward_type;
}

// The leaderboard ids, settings of the game written here alone, so no order of building the
// tables can leave the challenges without them: the intro record's, and each speedrun's as
// this prefix and its key.
constexpr const char* leaderboard_intro = "qx3_intro";
constexpr const char* leaderboard_prefix = "qx3_speedrun_";

} // namespace

void sc_challenge_config(Game& g)
{
    auto& t = g.ds_challenge;
    // This also sets `current` back to 1.
    t = {};
    // Menu order, which is not the order of the rows. It also decides what a medal opens: one in
    // `s1`, fourth here, opens `a1`, the fifth. Each key needs a row in one of the lists, or the
    // `at` in the last loop throws.
    t.names = {"tr1", "tr2", "tr3", "s1", "a1", "s4",  "s3", "s10", "a3",  "s5",  "s2", "s6",
               "s7",  "a4",  "s11", "s8", "s9", "s12", "a5", "s13", "s14", "s15", "a2"};
    t.count = static_cast<int>(t.names.size());
    t.leaderboard.intro = leaderboard_intro;
    // Shared defaults. The rows replace the weather and the difficulty, while the camera stays as
    // set here.
    for (ChallengeEntry* e : {&t.arena, &t.speedrun}) {
        e->weather = "random";
        e->hardcore = 1;
        e->camera = "config";
    }
    t.arena.type = mode_arena;
    t.arena.reward_record = "arena";
    t.arena.frag = 10;
    t.arena.weapon_item = {"random"};
    t.speedrun.type = mode_speedrun;
    t.speedrun.reward_record = "speedrun";
    t.speedrun.medal_time = {60};
    for (const Arena& a : arenas()) {
        // Copying the template brings along the mode, the reward record and the camera, which the
        // rows do not carry.
        ChallengeEntry e = t.arena;
        e.room = a.room;
        e.preview = a.preview;
        e.weather = a.weather;
        e.hardcore = a.hardcore;
        e.bot = {a.bot};
        e.frag = a.frag;
        e.weapon = a.weapon;
        e.weapon_item = a.weapon_item;
        t.entries[a.key] = e;
    }
    for (const Speedrun& s : speedruns()) {
        ChallengeEntry e = t.speedrun;
        e.room = s.room;
        e.preview = s.preview;
        e.weather = s.weather;
        e.hardcore = s.hardcore;
        // For `s4` this makes `qx3_speedrun_s4`, so renaming a key also changes its leaderboard.
        e.leaderboard = std::string(leaderboard_prefix) + s.key;
        e.medal_time = {s.medal_time};
        t.entries[s.key] = e;
    }
    for (const std::string& key : t.names) {
        ChallengeEntry& e = t.entries.at(key);
        // A single time gains a second medal five seconds later: 20 becomes 20 and 25. Arena
        // entries have no times and are passed over.
        if (e.medal_time.size() == 1)
            e.medal_time.push_back(e.medal_time[0] + 5);
        scale_reward(g, e);
    }
}

const ChallengeEntry* sc_challenge_entry(const Game& g)
{
    const auto& t = g.ds_challenge;
    // Checked before asking for the name, which needs at least one challenge.
    if (t.names.empty())
        return nullptr;
    auto it = t.entries.find(sc_challenge_name(g));
    return it == t.entries.end() ? nullptr : &it->second;
}

// Needs a built table. A position outside the menu is pulled to the nearest end, so with 23 names
// 0 gives the first and 30 the last. The reference points into `names` and lasts until the table
// is rebuilt.
const std::string& sc_challenge_name(const Game& g)
{
    const auto& t = g.ds_challenge;
    const int index = std::clamp(t.current, 1, t.count);
    return t.names.at(static_cast<size_t>(index - 1));
}

} // namespace qx3
