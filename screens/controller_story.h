#pragma once
// The intro's story: a slideshow of pictures with captions, cross-faded, between black
// bands; when it has run out, or is skipped, the intro starts.

#include "engine/instance.h"

#include <string>
#include <vector>

namespace qx3 {

// The frame timer that ends the story and starts the intro.
inline constexpr int timer_story_end = 0;

struct StoryFrame {
    std::string picture;
    int steps = 0;
    // A translation key, empty for none.
    std::string caption;
};

// The intro's frames: 675 steps in all.
std::vector<StoryFrame> sc_story_intro();

class controller_story : public Instance {
public:
    QX3_KIND(controller_story, Instance)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    std::vector<StoryFrame> story;
    std::string background = "s_story_0";
    int _timer = 0;
    int index = 0;
    double alpha = 1;
    double alpha_add = 0.07;
    double scale = 1;
    bool finish = false;
};

} // namespace qx3
