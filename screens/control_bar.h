#pragma once
// The control-size bar of the settings: one segment per size, lit up to the size chosen.

#include "ui/sticker.h"

#include <string>

namespace qx3 {

class Game;

// How many of the bar's segments are lit: the chosen size's place from the smallest, 1 to
// `control_count`.
int sc_bar_lit(const Game& g);

class st_ui_bar : public sticker {
public:
    QX3_KIND(st_ui_bar, sticker)
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    // The row it shows: "controls", or none for nothing.
    std::string name_id;
};

} // namespace qx3
