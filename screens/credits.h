#pragma once
// The credits' content: who made the game and its art, and each music author's tracks.

#include "ui/sticker.h"

#include <string>
#include <vector>

namespace qx3 {

// One music author's block: where it starts, the name, the track titles.
struct MusicAuthor {
    double x = 0, y = 0;
    std::string author;
    std::vector<std::string> track;
};

// The credits' music list, with the text scales of the names and of the titles.
struct CreditsMusic {
    double author_scale = 0.4;
    double track_scale = 0.27;
    std::vector<MusicAuthor> authors;
};

CreditsMusic sc_credits_music();

class st_ui_credits : public sticker {
public:
    QX3_KIND(st_ui_credits, sticker)
    void on_create() override;
    void on_draw_gui() override;

    CreditsMusic music;
};

} // namespace qx3
