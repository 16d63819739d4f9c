/*
 * Starts the ad network at most once, when the saved intro flag reads true; until then every call
 * reads that flag again.
 */
#include "core/ads_init.h"

#include "core/game.h"

namespace qx3 {

void sc_ads_init(Game& g)
{
    auto& ads = g.ds_setting.ads;
    if (ads.init)
        return;
    ads.init = g.ini(g.ds_ini.game).read_bool("progress", "intro", false);
    if (!ads.init)
        return;
    g.ad_network->set_test_mode(g.ds_game.test);
    g.ad_network->start(g.ds_setting.ads_app_key, ad_interstitial | ad_rewarded_video,
                        ads.gdpr_consent);
}

} // namespace qx3
