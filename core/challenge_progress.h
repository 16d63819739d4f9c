#pragma once
// What the data file keeps of the challenges: the arena medals, the speedrun best times with
// their check values, and the openings bought or earned. Times are compared in whole steps
// and hundredths, so a run finished at exactly a medal's time wins that medal.

#include "core/challenge_table.h"

#include <optional>
#include <string>

namespace qx3 {

class Game;

// The section of a challenge in the data file.
std::string sc_challenge_section(const std::string& key);
// A run of whole steps as hundredths of a second, to the nearest one (a half to the even one).
int sc_time_hundredths(int steps, int fps);
// The saved best time in hundredths; nothing when none is saved or it was altered.
std::optional<int> sc_best_time(Game& g, const std::string& key);
// The medal of a speedrun finished after `steps`.
int sc_speedrun_medal(const ChallengeEntry& e, int steps, int fps);
// The medal a challenge's card shows: the saved arena medal, or the best time's.
int sc_challenge_medal(Game& g, int index);
// Whether the card at `index` (from 1) is open: the first always, one bought open, one with a
// medal and the one after a medal.
bool sc_challenge_unlock_param(Game& g, int index);
// Opens the current challenge for crystals; false, and nothing changes, when they fall short
// or it is open already.
bool sc_challenge_unlock(Game& g);

} // namespace qx3
