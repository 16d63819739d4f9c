#pragma once
// The consent to personalised ads: the dialog asked at every start until consent has been
// given, the settings screen that withdraws it, and the answer kept in the consent file.

#include "ui/sticker.h"

#include <string>

namespace qx3 {

class Game;

// The player's answer from the dialog: kept, the dialog cleared, the ad network started when
// it may be, and the title shown.
void sc_gdpr_dialog(Game& g, bool consent);

// Build the two consent screens without showing them; the settings screen's back button
// returns to `back_to`.
void sc_ui_gdpr_dialog(Game& g);
void sc_ui_gdpr_setting(Game& g, int back_to);

// The consent texts over a black veil, as written in every language: the title, the notice
// about the ad network, and on the dialog the note about the choice.
class st_ui_gdpr : public sticker {
public:
    QX3_KIND(st_ui_gdpr, sticker)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    std::string title, notice, note;
};

} // namespace qx3
