#pragma once
// The buttons that offer a rewarded video (the video respawn, the prize wheel's spin): locked
// while no video is ready, a press asks for one, and the network's later answer to that very
// request pays the reward once, only while the button's own screen is shown.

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

    // The rewarded video it asked for, as numbered by the ads' `video`; none while it waits
    // for no answer. A later request, another button's, makes the latest video another's.
    int video = none;

protected:
    // Whether the screen offers the video at all; locked otherwise, ready or not.
    virtual bool offered() const { return true; }
    // Whether a press now asks for a video; the lock by default.
    virtual bool may_ask() const { return !locked; }
    // The video was asked for and is being shown.
    virtual void on_asked() {}
    // Whether the reward for its video is still wanted when the answer comes.
    virtual bool wants_reward() const { return true; }
    // What the watched video earns; each video button gives its own.
    virtual void on_reward() {}
};

} // namespace qx3
