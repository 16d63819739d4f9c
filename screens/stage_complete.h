#pragma once
// The stage-complete screen's own elements: the next button that moves the player on to the
// next stage, the hero figure and the kills of the stage popping in one after another.

#include "screens/shop_items.h"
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

// The hero shop's hopping figure, set to the equipped hero, drawn alone at 0.9.
class st_ui_stage_complete_hero : public st_ui_hero {
public:
    QX3_KIND(st_ui_stage_complete_hero, st_ui_hero)
    void on_create() override;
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
