#pragma once
// The challenges: the arena frag fights and the timed speedruns, in menu order, each with
// its room, look, difficulty and reward by medal.

#include <map>
#include <string>
#include <vector>

namespace qx3 {

class Game;

struct ChallengeEntry {
    int type = 0; // mode_arena or mode_speedrun
    std::string room;
    std::string preview; // empty for none
    std::string weather;
    int hardcore = 1;
    std::string camera;
    // The reward record the amounts come from; after the build, amounts and money types by
    // medal.
    std::string reward_record;
    std::vector<int> reward;
    std::vector<int> reward_type;
    // Arena.
    std::vector<std::string> bot;
    int frag = 0;
    std::string weapon;
    // The weapons dealt to the random weapon pickups; ["random"] lets each choose, an empty
    // list holds none.
    std::vector<std::string> weapon_item;
    // Speedrun.
    std::string leaderboard;
    // One time as declared; after the build the first- and second-medal times in seconds.
    std::vector<double> medal_time;
};

struct ChallengeTable {
    std::vector<std::string> names;
    int count = 0;
    int current = 1;
    struct {
        std::string intro;
    } leaderboard;
    ChallengeEntry arena, speedrun; // the templates
    std::map<std::string, ChallengeEntry, std::less<>> entries;
};

void sc_challenge_config(Game& g);
// The key of the current challenge.
const std::string& sc_challenge_name(const Game& g);
// The challenge being played; nothing when there is none.
const ChallengeEntry* sc_challenge_entry(const Game& g);

} // namespace qx3
