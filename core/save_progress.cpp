#include "core/save_progress.h"

#include "core/ads_init.h"
#include "core/challenge_progress.h"
#include "core/check_value.h"
#include "core/game.h"
#include "core/leaderboards.h"
#include "core/money.h"
#include "core/saved_value.h"
#include "core/stage_progress.h"
#include "core/stats.h"

#include <algorithm>

namespace qx3 {
namespace {

// The ads start from the intro's mark in the file, so it is saved before they start.
bool finish_intro(Game& g, IniFile& f)
{
    f.write_bool("progress", "intro", true);
    const bool record = g.kill > g.ds_stats.kill.intro;
    if (record) {
        sc_stats_math(g, "intro");
        sc_stats_save(g, f);
    }
    f.close();
    sc_ads_init(g);
    if (record)
        sc_post_leaderboard(g);
    return record;
}

// A time not below the saved best does not replace it; an altered best counts as none.
bool finish_speedrun(Game& g, IniFile& f)
{
    const std::string& key = sc_challenge_name(g);
    const std::optional<int> best = sc_best_time(g, key);
    if (best &&
        static_cast<long long>(g.speedrun_steps) * 100 >= static_cast<long long>(*best) * g._fps)
        return false;
    const double stored = sc_time_hundredths(g.speedrun_steps, g._fps) / 100.0;
    f.write_real(sc_challenge_section(key), "best_time", stored);
    f.write_real(sc_challenge_section(key), "best_time_f", sc_encrypt(stored));
    f.close();
    sc_post_leaderboard(g);
    return true;
}

// The stage's next level, its kills and the statistics are saved in one piece.
void next_stage_level(Game& g)
{
    const int stage = g.ds_stage.current;
    const std::string section = sc_stage_section(stage);
    IniFile f = g.ini(g.ds_ini.game);
    if (g.level >= g.ds_stage.level) {
        g.level = 1;
        f.write_bool(sc_stage_section(stage + 1), "locked", false);
    } else {
        sc_stats_math(g, "monster");
        g.level += 1;
        const int kills = std::min(sc_stage_kill(g, stage) + g.kill, count_max);
        f.write_real(section, "kill", kills);
    }
    f.write_real(section, "level", g.level);
    f.write_real("progress", "stage_current", stage);
    sc_stats_save(g, f);
}

} // namespace

// The money won and the result are saved in one piece, so a kill cannot keep the one
// without the other.
bool sc_save_progress_finish(Game& g)
{
    IniFile f = g.ini(g.ds_ini.game);
    sc_money_save(g, f);
    if (g.game_mode == mode_intro)
        return finish_intro(g, f);
    if (g.game_mode == mode_speedrun)
        return finish_speedrun(g, f);
    if (g.game_mode == mode_arena)
        f.write_real(sc_challenge_section(sc_challenge_name(g)), "medal", medal_first);
    return false;
}

void sc_save_progress_next(Game& g)
{
    if (g.game_mode == mode_stage) {
        next_stage_level(g);
        return;
    }
    if (g.game_mode != mode_arena && g.game_mode != mode_speedrun)
        return;
    auto& t = g.ds_challenge;
    t.current = std::clamp(t.current + 1, 1, t.count);
    g.ini(g.ds_ini.game).write_real("progress", "challenge_current", t.current);
}

} // namespace qx3
