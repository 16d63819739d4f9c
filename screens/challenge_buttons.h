#pragma once
// The challenge list's own buttons beside play: the preview button, held to show every card's
// details, and the unlock button, which opens the selected locked challenge for crystals. The
// unlock button stands in the row only while a locked card is selected; the leaderboard and
// hero-shop buttons only while an open one is.

#include "ui/button.h"

namespace qx3 {

class Game;

class b_preview : public button {
public:
    QX3_KIND(b_preview, button)
    void on_create() override;
    void on_step() override;
};

class b_unlock_challenge : public button {
public:
    QX3_KIND(b_unlock_challenge, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The height of the list's bottom row of buttons.
double sc_challenge_row_y(const Game& g);
// Puts the row's buttons in view, or 480 pixels above the top of the screen out of it, for a
// selected card that is locked or open.
void sc_challenge_row_place(Game& g, bool locked);

} // namespace qx3
