#pragma once
// The pause screen: the challenge's sticker (its medals and best time, or its bots), the stage
// map in a stage, and the ways back: resume, the menu, the settings and a speedrun's restart.

#include "ui/button.h"
#include "ui/sticker.h"

#include <optional>
#include <string>
#include <vector>

namespace qx3 {

class Game;

// Builds the pause screen under its code.
void sc_ui_pause(Game& g);

// Back to play, as the playing screen was left.
class b_resume : public button {
public:
    QX3_KIND(b_resume, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// What the current challenge is about: read a step after creation, drawn while shown.
class st_ui_pause : public sticker {
public:
    QX3_KIND(st_ui_pause, sticker)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    // Speedrun: the two medal times and "<any>", and the stored best time.
    std::vector<std::string> medal_text;
    std::vector<double> medal_time;
    std::optional<double> best_time;
    // Arena: the pictures of the bots the table knows.
    std::vector<SpriteId> bot_skin;
    bool read = false;
};

} // namespace qx3
