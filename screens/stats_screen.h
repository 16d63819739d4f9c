#pragma once
// The statistics screen: the monsters killed, the bosses beaten and the gold medals, and the
// door to the found secrets.

#include "ui/button.h"
#include "ui/sticker.h"

namespace qx3 {

class Game;

// Builds the statistics under their code; the back button returns to the screen shown now.
void sc_ui_stats(Game& g);

// The three counts, each with its picture and, for bosses and medals, out of how many.
class st_ui_stats : public sticker {
public:
    QX3_KIND(st_ui_stats, sticker)
    void on_draw_gui() override;
};

// How many secrets are found out of the pictures there are; opens the gallery behind a fade.
class b_secret : public button {
public:
    QX3_KIND(b_secret, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

} // namespace qx3
