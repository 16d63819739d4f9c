#pragma once
// The death screen: a respawn for crystals or for a watched video, the money screen, a
// restart, and in the arena the menu and sharing.

#include "core/catalogue.h"
#include "core/codes.h"
#include "screens/video_button.h"
#include "ui/button.h"
#include "ui/sticker.h"

namespace qx3 {

class Game;

// Builds the death screen under its code; its caller shows it.
void sc_ui_crash(Game& g);

// The paid respawn's price on this death: the level's base price times the respawns already
// paid for in it, counted from 1.
Price sc_respawn_price(const Game& g);

// "..ooh!", or the arena's frag score.
class st_ui_crash : public sticker {
public:
    QX3_KIND(st_ui_crash, sticker)
    void on_draw_gui() override;
};

// The hero back at his respawn point for crystals, at the price of the moment he died.
class b_respawn : public button {
public:
    QX3_KIND(b_respawn, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    int cost = 0;
    int cost_type = money_crystal;
};

// The hero back at his respawn point for a watched video, offered while there is a point.
// Only the answer to its own request counts, once: another video's answer, a repeat or one
// that comes after the player has left the screen brings nobody back.
class b_respawn_ads : public b_video {
public:
    QX3_KIND(b_respawn_ads, b_video)
    void on_create() override;
    void on_draw_gui() override;

protected:
    bool offered() const override;
    void on_reward() override;
};

// The level again from its start, its blood marks kept; the level's creation counts the
// attempt.
class b_restart : public button {
public:
    QX3_KIND(b_restart, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

} // namespace qx3
