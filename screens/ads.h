#pragma once
// The game's ads: interstitials and rewarded videos, shown through the ad network.

namespace qx3 {

class Game;

// Stand-in: asks the ad network to show an ad of that type (`ad_interstitial`, ...).
void sc_ads_show(Game& g, int type);

} // namespace qx3
