#pragma once
// The player's statistics: the intro kill record (kept beside its check value), the kills of
// won stage levels, and the beaten bosses and first medals, worked out when asked for.

#include <string_view>

namespace qx3 {

class Game;
class IniFile;

struct StatsTable {
    struct {
        int intro = 0;
        int monster = 0;
        int boss = 0;
    } kill;
    int medal = 0;
};

void sc_stats_config(Game& g);
// Works out one statistic: "intro" (this intro's kills), "monster" (adds this level's kills),
// "boss" (stages opened by a beaten boss) or "medal" (challenges showing the first medal).
void sc_stats_math(Game& g, std::string_view name);
void sc_stats_save(Game& g);
// Writes them into a data file already open.
void sc_stats_save(Game& g, IniFile& f);

} // namespace qx3
