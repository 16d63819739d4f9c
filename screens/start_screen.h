#pragma once
// A stage's start screen: the two skill slots rolling through their candidates, the play
// button and the re-roll for gold. The world stays paused until play is pressed.

#include "ui/button.h"
#include "ui/sticker.h"

#include <array>
#include <string>
#include <vector>

namespace qx3 {

class Game;

// Builds the start screen under its code.
void sc_ui_start(Game& g);
// Clears every screen, builds the start screen and shows it; its roll starts a step later.
void sc_start_screen_open(Game& g);

// The slot sticker's frame timers: the roll starts, the roll ends, a skill was bought.
inline constexpr int timer_roll_start = 0, timer_roll_end = 1, timer_skill_bought = 2;

// One skill slot of the roll: the classes it shows, the keys it cycles and the one shown.
struct StartSlot {
    std::vector<int> _class_list;
    std::vector<std::string> _name_list;
    std::size_t _name_index = 0;
};

class st_ui_start : public sticker {
public:
    QX3_KIND(st_ui_start, sticker)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;
    // The skill slot i shows now: a candidate while the roll runs, the stage's own after it.
    const std::string* shown_art(const Game& g, std::size_t i) const;

    std::array<StartSlot, 2> slot;
    int slot_timer = 90, slot_timer_add = 4;
    double slot_scale = 0.5, slot_scale_add = 0.03, slot_scale_max = 0.8;
    bool slot_anim = false;
    // Steps since the roll started, for the changes of the shown keys.
    int roll_step = 0;
    double icon_scale = 0.5;
};

// Play: hands the level over to its start.
class b_start : public button {
public:
    QX3_KIND(b_start, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The re-roll: pays its gold at once and rolls new slots 30 steps later.
class b_art_restart : public button {
public:
    QX3_KIND(b_art_restart, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;

    static constexpr int timer_reroll = 1;
    static constexpr int reroll_delay = 30;
};

} // namespace qx3
