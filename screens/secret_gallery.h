#pragma once
// The secrets gallery: one card per secret picture, the found ones showing their pictures in
// the order found, the rest black behind a lock.

#include "ui/button.h"
#include "world/anim_records.h"

#include <vector>

namespace qx3 {

class Game;

// The pictures of the finds, in the order found. A find whose picture is not one of the
// pictures there are counts as not found.
std::vector<int> sc_secret_found_pictures(const Game& g);
int sc_secret_found_count(const Game& g);

// Builds the gallery under its code; its back button returns to the screen shown now.
void sc_ui_secret(Game& g);

// A gallery card, a little off its place and tilted at random; it only shows, pressed or
// not, and swells with a pulse while it is the list's selected one.
class b_secret_item : public button {
public:
    QX3_KIND(b_secret_item, button)
    void on_create() override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    bool lock = true;
    double x_add = 0, y_add = 0;
    AnimSelect ds_anim_select;
};

} // namespace qx3
