/*
 * Keeps the player's statistics in `ds_stats`: two are loaded from and saved to the data file, and
 * two are counted anew from stage and challenge progress on request.
 */
#include "core/stats.h"

#include "core/challenge_progress.h"
#include "core/check_value.h"
#include "core/game.h"
#include "core/saved_value.h"
#include "core/stage_progress.h"

#include <algorithm>

namespace qx3 {

void sc_stats_config(Game& g)
{
    // The boss and medal counts stay 0 until sc_stats_math is asked for them.
    g.ds_stats = {};
    IniFile f = g.ini(g.ds_ini.game);
    auto& k = g.ds_stats.kill;
    // An altered record reads as none, so the next won intro sets a new one.
    const double intro = f.read_real("stats", "intro", 0);
    if (sc_encrypt(intro) == f.read_real("stats", "intro_f", 0))
        k.intro = read_whole(f, "stats", "intro", 0, 0, count_max);
    k.monster = read_whole(f, "stats", "monster", 0, 0, count_max);
}

void sc_stats_math(Game& g, std::string_view name)
{
    auto& s = g.ds_stats;
    if (name == "intro") {
        s.kill.intro = g.kill;
    } else if (name == "monster") {
        // Adds to the total, so it must run once for each won level.
        s.kill.monster = std::min(s.kill.monster + g.kill, count_max);
    } else if (name == "boss") {
        s.kill.boss = 0;
        // Stage n stands for the boss of stage n - 1, so ten stages look at 2 to 11.
        for (int n = 2; n <= g.ds_stage.stage + 1; ++n)
            s.kill.boss += !sc_stage_locked(g, n);
    } else if (name == "medal") {
        s.medal = 0;
        for (int i = 1; i <= g.ds_challenge.count; ++i)
            s.medal += sc_challenge_medal(g, i) == medal_first;
    }
}

void sc_stats_save(Game& g)
{
    IniFile f = g.ini(g.ds_ini.game);
    sc_stats_save(g, f);
}

void sc_stats_save(Game& g, IniFile& f)
{
    const auto& k = g.ds_stats.kill;
    f.write_real("stats", "intro", k.intro);
    // Must be written with the record it checks, or the next load drops that record.
    f.write_real("stats", "intro_f", sc_encrypt(k.intro));
    f.write_real("stats", "monster", k.monster);
}

} // namespace qx3
