#pragma once
// Starting the ad network: once a run, and only after the intro has been completed, so a
// new player's first ads come after the intro is won.

namespace qx3 {

class Game;

inline constexpr int ad_interstitial = 3;
inline constexpr int ad_rewarded_video = 128;

void sc_ads_init(Game& g);

} // namespace qx3
