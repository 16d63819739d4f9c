#pragma once
// The finish screen: a won level's result (medal, time, record, attempts, reward, kills or
// frags, the money collected, a found secret) and the way on.

#include "core/codes.h"
#include "ui/button.h"
#include "ui/sticker.h"
#include "ui/zoom_fade.h"

namespace qx3 {

class Game;

// Builds the finish screen under its code; its caller shows it.
void sc_ui_finish(Game& g);

// The screen the menu room opens on after this won level.
int sc_next_screen(const Game& g);

// The result, read from the level controller a step after creation; the found secret pops
// in 30 steps after creation.
class st_ui_finish : public sticker {
public:
    QX3_KIND(st_ui_finish, sticker)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    bool setup = false;
    // A challenge's medal and reward, and in a speedrun the best time saved before this run
    // (`none` for none) and whether this run saved a new one.
    int medal = medal_none;
    int reward = 0;
    int reward_type = money_gold;
    double best_time = none;
    bool record = false;
};

// The medal won, zooming and fading in.
class st_ui_medal : public sticker {
public:
    QX3_KIND(st_ui_medal, sticker)
    void on_create() override;
    void on_draw_gui() override;

    ZoomFade entrance;
};

// On to the menu, or straight into the next speedrun.
class b_next : public button {
public:
    QX3_KIND(b_next, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

} // namespace qx3
