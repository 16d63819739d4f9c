#pragma once
// The menu room's screens: title, main menu, mode choice, story and credits. Each builder
// tags and creates its screen's elements; the opener shows it.

#include "ui/generic_stickers.h"

#include <string>
#include <string_view>

namespace qx3 {

class Game;

void sc_ui_logo(Game& g);
void sc_ui_main(Game& g);
void sc_ui_mode(Game& g);
void sc_ui_credits(Game& g);
// The story of that kind: "intro" adds the intro's slideshow.
void sc_ui_story(Game& g, std::string_view kind);

// The build's version as the main menu shows it: "v0.71", with "-test" in a test build.
std::string sc_version_text(const Game& g);

// The title's logo, zooming in over the blood pattern each time the title is built.
class st_ui_game_logo : public sticker {
public:
    QX3_KIND(st_ui_game_logo, sticker)
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    double scale_s = 8;
    double scale_f = 0.8;
    double scale_add = 0.88;
    double scale = 8;
    Color tint_pattern = 2106510;
};

// "tap to continue", shown and hidden in turn every 60 steps, shown first.
class st_ui_tap_to_continue : public st_ui_text_static {
public:
    QX3_KIND(st_ui_tap_to_continue, st_ui_text_static)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;

    bool shown = true;
};

} // namespace qx3
