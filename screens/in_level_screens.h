#pragma once
// The passing pictures of a level's playing screen (the tutorial's hint band, the intro's
// welcome banner and the fight picture), and the registration of the level's screens for the
// controls and skills below them. Each picture belongs to the playing screen: it is made active
// at once when that screen is shown, and waits, neither drawn nor counting, while another is.

#include "ui/generic_stickers.h"
#include "ui/sticker.h"

#include <string>

namespace qx3 {

class Game;

// The hint band of a lesson, 2 to 5, across the top of the screen: the lesson's two lines and
// the controls to hold and to tap, drawn in turn. The intro destroys it at the lesson's end.
class st_ui_study : public sticker {
public:
    QX3_KIND(st_ui_study, sticker)
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    int index = 2;
    int jump = -60;
};

// The intro's greeting: it drops in large, stays three seconds and fades out of itself.
class st_ui_welcome : public sticker {
public:
    QX3_KIND(st_ui_welcome, sticker)
    void on_create() override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    std::string text = "welcome#to the game, friend !";
    double scale = 5, scale_add = 0.2;
    double alpha_add = 0.025;
    int destroy = 0, destroy_timer = 180;
};

// "Fight !" as a fight begins: it zooms in with its sound, stands two seconds and fades.
class st_ui_fight_pic : public st_ui_pic {
public:
    QX3_KIND(st_ui_fight_pic, st_ui_pic)
    void on_create() override;
    void on_step() override;
    void describe(ValueMap& fields) const override;

    int destroy = 0, destroy_timer = 120;
};

// Each adds its picture to the playing screen; the first two answer it for their creator.
st_ui_study& st_ui_study_create(Game& g, int lesson);
st_ui_welcome& st_ui_welcome_create(Game& g);
void st_ui_fight_pic_create(Game& g, double x, double y);

} // namespace qx3
