#pragma once
// The buttons that offer a rewarded video (the video respawn, the prize wheel's spin): locked
// while no video is ready, a press asks for one, and the network's later answer pays the
// reward only while the button's own screen is shown.

#include "engine/instance.h"
#include "ui/button.h"

namespace qx3 {

// True for the ad network's answer that a rewarded video was watched to its end: the event
// "ad" whose "rewarded_video" entry is the reward answer. Any other answer is ignored.
bool sc_ads_rewarded(const AsyncEvent& event);

class b_video : public button {
public:
    QX3_KIND(b_video, button)
    void on_step() override;
    void on_timer(int n) override;
    void on_async(const AsyncEvent& event) override;

    // What the watched video earns; each video button gives its own.
    virtual void on_reward() {}
};

} // namespace qx3
