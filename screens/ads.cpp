#include "screens/ads.h"

#include "core/game.h"

namespace qx3 {

bool sc_ads_loaded(const Game& g, int type)
{
    return g.ad_network->ready(type) == 0;
}

void sc_ads_show(Game& g, int type)
{
    auto& ads = g.ds_setting.ads;
    ads.delay = 1;
    // Before the network has started nothing is counted, so a new player's count starts
    // with his first ads.
    if (!ads.init)
        return;
    if (type == ad_rewarded_video) {
        ads.add = 0;
        ++ads.video;
        g.ad_network->show_rewarded_video();
        return;
    }
    if (type != ad_interstitial || !ads.ads)
        return;
    ++ads.add;
    // Without an ad ready the count stays, so the next request shows one as soon as it can.
    if (ads.add < ads.add_max || !sc_ads_loaded(g, ad_interstitial))
        return;
    ads.add = 0;
    ads.delay = ads.delay_def;
    g.ad_network->show_interstitial();
}

} // namespace qx3
