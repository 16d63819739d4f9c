/*
 * Slides two black bars in from the top and bottom while active and out again afterwards, moving
 * them within the draw itself.
 */
#include "presentation/particle_cinema.h"

#include "core/game.h"

#include <algorithm>

namespace qx3 {

void particle_cinema::on_draw_gui()
{
    if (active) {
        // The last move is cut to what remains, so the bars stop exactly at `anim`.
        _anim += std::min(anim_add, anim - _anim);
    } else {
        _anim -= std::min(anim_add, _anim);
        if (_anim <= 0) {
            world().destroy(*this);
            return;
        }
    }
    const Game& g = game();
    Draw& d = world().draw;
    const Color color = d.color;
    const double alpha = d.alpha;
    d.color = c_black;
    d.alpha = 1;
    d.rect(0, 0, g.sW, _anim, false);
    d.rect(0, g.sH - _anim, g.sW, g.sH, false);
    // Puts back the shared draw state for whatever draws next.
    d.color = color;
    d.alpha = alpha;
}

} // namespace qx3
