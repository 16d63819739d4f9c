/*
 * Turns run lengths and saved records into medals, and medals into open challenges. A saved time
 * counts only after its range and check value pass, and the medal of a card is worked out from it
 * on each call rather than stored. Opening a card rests on those medals or on the `locked` flag,
 * which a purchase clears. Positions count from 1 in menu order, and the data file is read again
 * for each question.
 */
#include "core/challenge_progress.h"

#include "core/check_value.h"
#include "core/game.h"
#include "core/money.h"
#include "engine/maths.h"

#include <cstdint>

namespace qx3 {
namespace {

// The longest time the speedrun clock shows.
constexpr int time_max = 99999; // hundredths

// Whether a time of steps / fps seconds is at most `hundredths`, counted exactly.
bool within(std::int64_t steps, int fps, std::int64_t hundredths)
{
    // Multiplying both sides out avoids a rounded division: 1200 steps at 60 fps against 2000
    // hundredths compares 120000 with 120000, so the exact time still counts.
    return steps * 100 <= hundredths * fps;
}

// Gives -1 when the entry has no time for that medal, as with an arena; callers must reject a
// negative limit before comparing.
std::int64_t medal_hundredths(const ChallengeEntry& e, int medal)
{
    const size_t i = static_cast<size_t>(medal);
    return i < e.medal_time.size() ? round_even_int(e.medal_time[i] * 100) : -1;
}

// The medal of a time by the two medal times; `at_most` says whether the time is within one.
template <class F> int medal_by(const ChallengeEntry& e, F at_most)
{
    // The shorter time is tried first, since a run within it is within the second one too. A run
    // that meets neither still earns the third medal.
    if (at_most(medal_hundredths(e, medal_first)))
        return medal_first;
    if (at_most(medal_hundredths(e, medal_second)))
        return medal_second;
    return medal_third;
}

const ChallengeEntry* entry_at(const Game& g, int index)
{
    const auto& t = g.ds_challenge;
    if (index < 1 || index > t.count)
        return nullptr;
    auto it = t.entries.find(t.names[static_cast<size_t>(index - 1)]);
    return it == t.entries.end() ? nullptr : &it->second;
}

} // namespace

std::string sc_challenge_section(const std::string& key)
{
    return "challenge_" + key;
}

int sc_time_hundredths(int steps, int fps)
{
    // At 60 fps one step is 100 / 60: quotient 1, rest 40, and 80 > 60 rounds up to 2. At 40 fps
    // three steps give 7 and an exact half, and the odd 7 goes to 8.
    const std::int64_t n = static_cast<std::int64_t>(steps) * 100;
    std::int64_t q = n / fps;
    const std::int64_t twice_rest = 2 * (n % fps);
    if (twice_rest > fps || (twice_rest == fps && q % 2 == 1))
        ++q;
    return static_cast<int>(q);
}

std::optional<int> sc_best_time(Game& g, const std::string& key)
{
    IniFile f = g.ini(g.ds_ini.game);
    const std::string section = sc_challenge_section(key);
    const double best = f.read_real(section, "best_time", none);
    // A missing time reads as the negative `none` and stops here, as does one beyond 999.99
    // seconds.
    if (best <= 0 || round_even(best * 100) > time_max)
        return std::nullopt;
    if (sc_encrypt(best) != f.read_real(section, "best_time_f", none))
        return std::nullopt;
    return round_even_int(best * 100);
}

int sc_speedrun_medal(const ChallengeEntry& e, int steps, int fps)
{
    return medal_by(e, [&](std::int64_t h) { return h >= 0 && within(steps, fps, h); });
}

int sc_challenge_medal(Game& g, int index)
{
    const ChallengeEntry* e = entry_at(g, index);
    if (!e)
        return medal_none;
    const std::string& key = g.ds_challenge.names[static_cast<size_t>(index - 1)];
    if (e->type == mode_arena) {
        const double medal =
            g.ini(g.ds_ini.game).read_real(sc_challenge_section(key), "medal", medal_none);
        // The value is read as a real, so a fraction such as 1.5 must match no medal instead of
        // being cut down to one.
        const bool valid = medal == medal_first || medal == medal_second || medal == medal_third;
        return valid ? static_cast<int>(medal) : medal_none;
    }
    const std::optional<int> best = sc_best_time(g, key);
    if (!best)
        return medal_none;
    return medal_by(*e, [&](std::int64_t h) { return h >= 0 && *best <= h; });
}

bool sc_challenge_unlock_param(Game& g, int index)
{
    if (!entry_at(g, index))
        return false;
    if (index == 1)
        return true;
    // A missing flag reads as locked, so a new data file leaves this card to the medals below.
    const std::string& key = g.ds_challenge.names[static_cast<size_t>(index - 1)];
    if (!g.ini(g.ds_ini.game).read_bool(sc_challenge_section(key), "locked", true))
        return true;
    // The first card has returned already, so `index - 1` is a valid position here.
    return sc_challenge_medal(g, index) != medal_none ||
           sc_challenge_medal(g, index - 1) != medal_none;
}

bool sc_challenge_unlock(Game& g)
{
    const Price price = g.ds_cost.unlock.challenge;
    if (sc_money_get(g, price.type) < price.amount ||
        sc_challenge_unlock_param(g, g.ds_challenge.current))
        return false;
    g.ini(g.ds_ini.game).write_bool(sc_challenge_section(sc_challenge_name(g)), "locked", false);
    sc_money_add(g, price.type, -price.amount);
    sc_money_save(g);
    return true;
}

} // namespace qx3
