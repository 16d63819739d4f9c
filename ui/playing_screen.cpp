/*
 * Builds the playing screen's elements under one screen code, then has them laid out together. The
 * ensuring routine clears, builds and shows in that order, and does nothing when a control already
 * exists.
 */
#include "ui/playing_screen.h"

#include "core/create.h"
#include "core/game.h"
#include "core/kind_names.h"
#include "ui/control_pause.h"
#include "ui/control_skill.h"
#include "ui/hud_sticker.h"
#include "ui/movement_controls.h"
#include "ui/resize_controls.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

// The pause control sits in the top left corner, clear of the HUD's skill icons.
constexpr double pause_at = 32;

} // namespace

void sc_ui_control(Game& g)
{
    // Must come before the creations, since each new element copies this tag as its screen code.
    g.ui_tag = screen_control;
    ui_instance_create<control_pause>(g, pause_at, pause_at);
    ui_instance_create<control_left>(g, 0, 0);
    ui_instance_create<control_right>(g, 0, 0);
    ui_instance_create<control_map>(g, 0, 0);
    ui_instance_create<control_jump>(g, 0, 0);
    ui_instance_create<control_skill>(g, 0, 0);
    ui_instance_create<control_weapon_open>(g, 0, 0);
    ui_instance_create<st_ui_info>(g, 0, 0);
    // The controls made at 0, 0 get their real places here, once they exist.
    sc_resize_controls(g);
}

void sc_playing_screen_ensure(Game& g)
{
    if (g.count(kind_of<control>()) > 0 || sc_level_has(g, named_controller_game()))
        return;
    sc_ui_clear(g, screen_control);
    sc_ui_control(g);
    sc_ui_show(g, screen_control);
}

} // namespace qx3
