/*
 * Puts the game into a mode and sends the hero to its first room. The mode is set and the attempt
 * count zeroed before the switch; the branch taken then settles the weather, for most modes the
 * kill goal too, and ends by going to a room under the mode's tag. The stage and challenge
 * branches also save the player's choice to the game's ini.
 */
#include "level/mode_start.h"

#include "core/game.h"
#include "engine/maths.h"
#include "level/room_choice.h"
#include "presentation/blood_marks.h"
#include "screens/analytics.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr const char* theme_intro = "desert";

// Both the room pool and the kill goal hang on this test, so the two agree on which level is the
// boss's.
bool boss_level(const Game& g)
{
    return g.level == g.ds_stage.level;
}

std::string draw_weather(Game& g, const std::vector<std::string>& weather)
{
    // An empty list gives the word "random" as the weather, and a list of one is taken without
    // spending a random draw.
    if (weather.empty())
        return "random";
    if (weather.size() == 1)
        return weather.front();
    return g.random.pick(std::span<const std::string>(weather));
}

void save_choice(Game& g, const char* key, int value)
{
    g.ini(g.ds_ini.game).write_real("progress", key, value);
}

void start_stage(Game& g)
{
    save_choice(g, "stage_current", g.ds_stage.current);
    sc_math_kill_max(g);
    // A stage with no entry of its own plays by the default entry.
    const StageEntry* found = g.ds_stage.find(g.ds_stage.current);
    const StageEntry& e = found ? *found : g.ds_stage._default;
    g.weather = draw_weather(g, e.weather);
    if (boss_level(g))
        sc_room_goto(g, e.room_boss, tag_boss);
    else
        sc_room_goto(g, e.room_stage, tag_stage);
}

void start_challenge(Game& g, int mode)
{
    const ChallengeEntry* found = sc_challenge_entry(g);
    // Without an entry nothing is saved and no room is entered, though the mode and the attempt
    // count have already changed.
    if (!found)
        return;
    const ChallengeEntry& c = *found;
    save_choice(g, "challenge_current", g.ds_challenge.current);
    // A speedrun leaves the default weapon and the kill goal as they were.
    if (mode == mode_arena) {
        g.weapon_default = c.weapon;
        g.kill_max = c.frag;
    }
    g.weather = c.weather;
    sc_room_goto(g, c.room, mode == mode_arena ? tag_arena : tag_level);
}

} // namespace

void sc_game_mode_start(Game& g, int mode)
{
    g.game_mode = mode;
    sc_analitics_log(g, "start");
    g.attempt = 0;
    sc_mark_ini_clear(g);
    switch (mode) {
    case mode_stage:
        start_stage(g);
        return;
    case mode_intro:
        g.weather = theme_intro;
        g.kill_max = none;
        sc_room_goto(g, "room_intro", tag_intro);
        return;
    case mode_arena:
    case mode_speedrun:
        start_challenge(g, mode);
        return;
    default:
        return;
    }
}

void sc_math_kill_max(Game& g)
{
    if (boss_level(g)) {
        g.kill_max = 1;
        return;
    }
    const SpawnTable& s = g.ds_spawn;
    // The goals climb evenly from the first stage's to the last one's.
    const double step = (s.kill_max - s.kill_min) / std::max(1, g.ds_stage.stage - 1);
    // With goals from 10 to 50 over five stages the step is 10, so stage 3 at level 1 asks for 10
    // + 2 * 10 = 30. A single stage divides by 1 instead of 0.
    const double goal =
        (s.kill_min + (g.ds_stage.current - 1) * step) * (1 + (g.level - 1) * s.kill_boost / 100);
    g.kill_max = round_even_int(goal);
}

} // namespace qx3
