/*
 * A press stores the number of the video it got shown, and a later reward event pays only if that
 * number is still the latest.
 */
#include "screens/video_button.h"

#include "core/game.h"
#include "screens/ads.h"

namespace qx3 {

bool sc_ads_rewarded(const AsyncEvent& event)
{
    if (event.type != "ad")
        return false;
    const auto entry = event.data.find("rewarded_video");
    return entry != event.data.end() && value_real(entry->second, 0) == ad_answer_reward;
}

void b_video::on_step()
{
    // Set before the base step, which then runs with this step's lock.
    locked = !offered() || !sc_ads_loaded(game(), ad_rewarded_video);
    button::on_step();
}

// The request is its own only when a video was shown for it.
void b_video::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press || !may_ask())
        return;
    auto& ads = game().ds_setting.ads;
    const int before = ads.video;
    sc_ads_show(game(), ad_rewarded_video);
    if (ads.video == before)
        return;
    video = ads.video;
    on_asked();
}

void b_video::on_async(const AsyncEvent& event)
{
    if (!sc_ads_rewarded(event))
        return;
    const bool own = video != none && video == game().ds_setting.ads.video;
    // Forgotten before paying and also when the reward is refused, so a repeated answer finds none
    // and pays nothing.
    video = none;
    if (own && active && wants_reward())
        on_reward();
}

} // namespace qx3
