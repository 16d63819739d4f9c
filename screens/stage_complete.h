#pragma once
// The stage-complete screen's own elements: the next button that moves the player on to the
// next stage, the hero figure and the kills of the stage popping in one after another.

#include "ui/button.h"
#include "ui/sticker.h"
#include "ui/zoom_fade.h"

namespace qx3 {

class b_next_complete : public button {
public:
    QX3_KIND(b_next_complete, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// Stand-in: the equipped hero at 0.9 with his shadow, standing still; the shop's hopping
// figure takes its place.
class st_ui_stage_complete_hero : public sticker {
public:
    QX3_KIND(st_ui_stage_complete_hero, sticker)
    void on_draw_gui() override;
};

// The kills over the stage's won levels before its boss: an icon, the boss, an enemy and the
// count, each popping in with its sound. The boss is drawn by the stats themselves, as the
// boss portrait is drawn rather than named.
class st_ui_stage_complete_stats : public sticker {
public:
    QX3_KIND(st_ui_stage_complete_stats, sticker)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    int kill = 0;
    bool boss_shown = false;
    ZoomFade boss_entrance;
};

} // namespace qx3
