/*
 * Starts a sign-in when there is none, then submits each speedrun's best time in the order of the
 * challenge list, and the intro kill record last.
 */
#include "core/leaderboards.h"

#include "core/challenge_progress.h"
#include "core/game.h"

namespace qx3 {

void sc_post_leaderboard(Game& g)
{
    GameServices& services = *g.game_services;
    if (!services.signed_in())
        services.sign_in();
    for (const std::string& key : g.ds_challenge.names) {
        // Every listed name needs an entry, since at() adds none for a missing key.
        const ChallengeEntry& e = g.ds_challenge.entries.at(key);
        if (e.type != mode_speedrun || e.leaderboard.empty())
            continue;
        // No time gives an empty optional and submits nothing, so a missing record is not posted
        // as 0.
        if (const std::optional<int> best = sc_best_time(g, key))
            services.submit_score(e.leaderboard, *best);
    }
    const std::string& intro = g.ds_challenge.leaderboard.intro;
    if (!intro.empty() && g.ds_stats.kill.intro > 0)
        services.submit_score(intro, g.ds_stats.kill.intro);
}

} // namespace qx3
