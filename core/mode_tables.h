#pragma once
// The stage and challenge tables as the mode start reads them: the stage pools and themes,
// the challenges' rooms, goals and start weapons, and the current choices. A stand-in shape
// until the table builders of the boot sequence fill the real ones.

#include <map>
#include <string>
#include <vector>

namespace qx3 {

struct StageEntry {
    std::string boss;
    std::vector<std::string> weather; // one key, or several of which one is drawn
    std::vector<std::string> room_stage, room_boss;
    std::vector<std::string> art;
};

struct StageTable {
    int level = 4; // levels per stage; the last is the boss level
    int stage = 10;
    int current = 1;
    // Draw keys of the last stage room and of the last boss room: each pool remembers its own
    // last draw, so a boss level between two stage levels does not free the stage draw.
    std::string previous, previous_boss;
    StageEntry _default;
    std::map<std::string, StageEntry> entries; // "cfg1" .. "cfg10"
};

struct ChallengeEntry {
    int type = 0; // mode_arena or mode_speedrun
    std::string room;
    std::vector<std::string> weather;
    int frag = 10;
    std::string weapon;
};

struct ChallengeTable {
    std::vector<std::string> names;
    int current = 1; // position in names, from 1
    std::map<std::string, ChallengeEntry> entries;
};

} // namespace qx3
