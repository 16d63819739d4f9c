#pragma once
// The balance display beside every money button: gold, and crystals under it, each popping
// when its balance changes and settling back.

#include "presentation/animation.h"
#include "ui/sticker.h"

namespace qx3 {

class st_ui_money : public sticker, public MoneyDisplay {
public:
    QX3_KIND(st_ui_money, sticker)
    void on_step() override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;
};

} // namespace qx3
