#pragma once
// The chosen stage as the stage screen and the pause screen show it: its label ("stage 3/10")
// and its map, a node per level with the level to play pulsing and the boss at the end.

#include "ui/sticker.h"
#include "world/anim_records.h"

namespace qx3 {

class st_ui_stage_map : public sticker {
public:
    QX3_KIND(st_ui_stage_map, sticker)
    void on_create() override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    // The stage cannot be played yet; the stage screen's play button tells it.
    bool locked = false;
    // The whole map's size: its node spacing, nodes and texts alike.
    double scale = 1;
    AnimSelect ds_anim_select;
};

class st_ui_stage : public sticker {
public:
    QX3_KIND(st_ui_stage, sticker)
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;
};

} // namespace qx3
