#pragma once
// The rating prompt, offered after a completed stage until the player has rated, and from
// the main menu's check-update button.

#include "screens/shop_items.h"

namespace qx3 {

class Game;

// Builds the rating prompt; shows nothing.
void sc_ui_rate(Game& g);
// Builds the prompt afresh and shows it.
void sc_ui_rate_open(Game& g);

// A hopping hero of the prompt, drawn smaller, with a shadow that shrinks as he rises and a
// squash on landing and a stretch on taking off.
class st_ui_rate_hero : public st_ui_hero {
public:
    QX3_KIND(st_ui_rate_hero, st_ui_hero)
    void on_create() override;
    void on_step() override;
    void on_draw_gui() override;

    double skin_scale = 0.7;
    AnimWorm ds_anim_worm;
};

} // namespace qx3
