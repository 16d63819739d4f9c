#pragma once
// The game's ads: interstitials paced by a count of requests, and rewarded videos, shown
// through the ad network once it has been started.

#include "core/ads_init.h"

namespace qx3 {

class Game;

// The rewarded video's answer: the value of the ad event's "rewarded_video" entry that
// earns the reward.
inline constexpr int ad_answer_reward = 3;

// True when the ad network has an ad of that type ready to show.
bool sc_ads_loaded(const Game& g, int type);

// One request for an ad of that type; sets `delay`, the steps its caller waits before it
// goes on: longer after a shown interstitial. A rewarded video shown counts in `video`.
void sc_ads_show(Game& g, int type);

} // namespace qx3
