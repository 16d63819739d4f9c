/*
 * Works out touch areas from the sprite sizes, the view and the control-size setting, then gives
 * them to the controls in the room. Places are centres, measured from the view's edges, so the
 * move controls hold the lower left and the jump control the lower right.
 */
#include "ui/resize_controls.h"

#include "core/game.h"
#include "ui/control.h"
#include "ui/control_skill.h"
#include "ui/movement_controls.h"

#include <algorithm>

namespace qx3 {

namespace {

struct Place {
    double x, y, w, h;
};

struct Size {
    double w, h;
};

Size sprite_size(const Game& g, const char* name)
{
    const SpriteInfo& s = g.sprites[g.sprites.find(name)];
    return {static_cast<double>(s.width), static_cast<double>(s.height)};
}

// Every instance of exactly `T`, none of its descendants, takes the place and the scale.
template <class T> void place_all(Game& g, const Place& p, double s)
{
    for (T* c : g.all<T>()) {
        if (c->kind() != kind_of<T>())
            continue;
        // Derived from the unscaled field, so running the layout again does not multiply the
        // setting in twice.
        c->_visual_scale = c->visual_scale * s;
        const SpriteInfo& m = c->mask_info();
        // The mask is stretched to the wanted touch area; one without a size would mean dividing
        // by zero, so its scale is left alone.
        if (m.width > 0 && m.height > 0) {
            c->xscale = p.w / m.width;
            c->yscale = p.h / m.height;
        }
        c->x = c->xstart = p.x;
        c->y = c->ystart = p.y;
        g.moved(*c);
    }
}

} // namespace

double sc_control_scale(const Game& g)
{
    const auto& set = g.ds_setting;
    // With a base of 0.9 and a share of 0.15, a setting of 1 gives 0.9 * 1.15 = 1.035.
    return set.control_scale * (1 + set.control_set * set.control_add);
}

void sc_resize_controls(Game& g)
{
    const double s = sc_control_scale(g);
    const double sw = g.sW, sh = g.sH;
    const Size move = sprite_size(g, "s_control_move");
    const Size map = sprite_size(g, "s_control_map");
    const Size jump = sprite_size(g, "s_control_jump");

    Place left{0, 0, move.w * s + 48, move.h * s + 48};
    left.x = left.w / 2;
    left.y = sh - left.h / 2;
    Place right{0, left.y, move.w * s, left.h};
    // The two areas meet without a gap: for a picture 100 wide, left spans 0 to 148 and right,
    // centred at 198, starts at 148.
    right.x = left.x + right.w + 24;
    const double move_top = sh - (move.h * s + 48);
    Place map_at{0, 0, map.w * s, map.h * s};
    map_at.x = map_at.w / 2;
    // The map rests on top of the move controls, or at mid-height where that is higher.
    map_at.y = std::min(move_top - map_at.h / 2, sh / 2);
    Place jump_at{0, 0, jump.w * s + 48, jump.h * s + 48};
    jump_at.x = sw - jump_at.w / 2;
    jump_at.y = sh - jump_at.h / 2;
    Place skill{0, 0, jump.w * s, jump.h * s};
    // Leaves 24 between the skill's area and the jump's wider one.
    skill.x = jump_at.x - (skill.w + 48);
    skill.y = sh - skill.h / 2 - 24;
    Place opener{0, 0, jump.w * s, jump.h * s};
    opener.x = sw - opener.w / 2;
    opener.y = std::min(skill.y - opener.h, sh / 2);

    place_all<control_left>(g, left, s);
    place_all<control_right>(g, right, s);
    place_all<control_map>(g, map_at, s);
    place_all<control_jump>(g, jump_at, s);
    place_all<control_skill>(g, skill, s);
    place_all<control_weapon_open>(g, opener, s);
}

} // namespace qx3
