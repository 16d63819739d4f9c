#include "screens/video_button.h"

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
    locked = !sc_ads_loaded(game(), ad_rewarded_video);
    button::on_step();
}

void b_video::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press && !locked)
        sc_ads_show(game(), ad_rewarded_video);
}

void b_video::on_async(const AsyncEvent& event)
{
    if (active && sc_ads_rewarded(event))
        on_reward();
}

} // namespace qx3
