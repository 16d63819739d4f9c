/*
 * Fills a game's stage and challenge tables with fixed values. Each stage starts as a copy of the
 * default entry and then gets its own weather and, for some stages, a boss pool of one room.
 * Challenges are held twice, as an ordered list of names and as entries by key, so a key added to
 * one must be added to the other.
 */
#include "tests/rooms/mode_tables_fixture.h"

namespace qx3::test {
namespace {

void fill_stages(StageTable& t)
{
    // The default has to be complete before the loop, which copies it for each stage.
    t._default.room_stage = {"stage_1", "stage_2", "arena_4", "arena_5", "level_2", "level_3"};
    t._default.room_boss = {"arena_1", "arena_2", "arena_3"};
    const char* weather[] = {"desert", "day",    "evening", "green", "dragon",
                             "night",  "jungle", "gray",    "green", "desert"};
    // The stage count is read from the table, not set here, and must not pass ten, the number of
    // weathers listed. Stage 3 takes weather[2], "evening".
    for (int n = 1; n <= t.stage; ++n) {
        StageEntry e = t._default;
        e.weather = {weather[n - 1]};
        if (n == 1)
            e.room_boss = {"arena_2"};
        if (n == 4 || n == 7)
            e.room_boss = {"arena_1"};
        t.entries["cfg" + std::to_string(n)] = e;
    }
}

void fill_challenges(ChallengeTable& t)
{
    // The order is part of the data: a challenge is chosen and saved by its place here counted
    // from 1, so s12 is 18 and a2, the last, is 23.
    t.names = {"tr1", "tr2", "tr3", "s1", "a1", "s4",  "s3", "s10", "a3",  "s5",  "s2", "s6",
               "s7",  "a4",  "s11", "s8", "s9", "s12", "a5", "s13", "s14", "s15", "a2"};
    struct Arena {
        const char *key, *room, *weather, *weapon;
        int frag;
    };
    for (const Arena& a : {Arena{"a1", "arena_1", "evening", "blaster_1", 5},
                           Arena{"a2", "arena_2", "night", "railgun_1", 10},
                           Arena{"a3", "arena_3", "desert", "blaster_1", 10},
                           Arena{"a4", "arena_4", "jungle", "blaster_1", 10},
                           Arena{"a5", "arena_5", "jungle", "blaster_1", 10}})
        t.entries[a.key] = {mode_arena, a.room, {a.weather}, a.frag, a.weapon};
    struct Run {
        const char *key, *room, *weather;
    };
    // All runs share a count of 10 and an empty weapon; only room and weather differ.
    for (const Run& r : {Run{"tr1", "train_1", "day"}, Run{"tr2", "train_2", "evening"},
                         Run{"tr3", "train_3", "desert"}, Run{"s1", "arena_4", "day"},
                         Run{"s2", "level_7", "night"}, Run{"s3", "level_3", "green"},
                         Run{"s4", "level_2", "evening"}, Run{"s5", "level_1", "day"},
                         Run{"s6", "level_8", "dragon"}, Run{"s7", "level_5", "desert"},
                         Run{"s8", "level_4", "dragon"}, Run{"s9", "level_6", "desert"},
                         Run{"s10", "level_9", "day"}, Run{"s11", "level_10", "green"},
                         Run{"s12", "level_11", "dragon"}, Run{"s13", "level_13", "night"},
                         Run{"s14", "level_14", "desert"}, Run{"s15", "level_12", "gray"}})
        t.entries[r.key] = {mode_speedrun, r.room, {r.weather}, 10, ""};
}

} // namespace

void fill_stage_and_challenge_tables(Game& g)
{
    fill_stages(g.ds_stage);
    fill_challenges(g.ds_challenge);
}

} // namespace qx3::test
