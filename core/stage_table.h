#pragma once
// The stages: how many levels each has, its boss, its theme and the pools its level and boss
// rooms are drawn from.

#include <map>
#include <string>
#include <vector>

namespace qx3 {

class Game;

struct StageEntry {
    std::string boss;
    std::vector<std::string> weather; // one is drawn
    std::vector<std::string> room_stage;
    std::vector<std::string> room_boss;
    // Extra candidates of the skill-slot roll.
    std::vector<std::string> art;
};

struct StageTable {
    int level = 4; // the last level is the boss level
    int stage = 0;
    int current = 1;
    std::string previous;
    // The last boss draw, kept apart so a boss level does not free the next stage draw.
    std::string previous_boss;
    StageEntry _default;
    std::map<std::string, StageEntry, std::less<>> entries;

    // The entry of stage n, counted from 1, or nothing.
    const StageEntry* find(int n) const;
};

void sc_stage_config(Game& g);

} // namespace qx3
