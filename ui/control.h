#pragma once
// The touch controls of the playing screen: buttons that read three touches at once, ignore
// the press lock, have no delay and no bounce, and act in their own step on their flags.

#include "ui/button.h"

namespace qx3 {

class control : public button {
public:
    QX3_KIND(control, button)

    void on_create() override;
    void on_draw_gui() override;

    // The picture's own scale, and that scale times the control-size setting.
    double visual_scale = 1;
    double _visual_scale = 1;

protected:
    // Its picture at its drawn scale, mirrored or not, faint while not pressed or not.
    void draw_picture(bool mirrored, bool faint_unpressed) const;
};

// The map button: while held, the camera shows the whole level (the camera reads `pressed`).
class control_map : public control {
public:
    QX3_KIND(control_map, control)
    void on_create() override;
};

// The weapon chooser's opener: it shows the gun the hero holds, or the last one he held, and
// opens the chooser on that gun's card. Until he has held one it draws nothing and does not act.
class control_weapon_open : public control {
public:
    QX3_KIND(control_weapon_open, control)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;

    std::string weapon_name;
    SpriteId weapon_skin = no_sprite;
};

} // namespace qx3
