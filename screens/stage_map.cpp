/*
 * Draws the chosen stage as a centred row of level nodes and as a "current/total" label. Both
 * stickers read the stage table at every draw, so a change of stage shows without a call to them.
 * The look of a node is worked out first from its number, the level to play and the lock, and the
 * map's scale and the pulse are then multiplied in.
 */
#include "screens/stage_map.h"

#include "combat/boss_avatar.h"
#include "core/game.h"
#include "presentation/animation.h"
#include "ui/hud.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr double node_gap = 64;
constexpr Color node_pale = 0xF0E8E0, number_dark = 0x201818, node_grey = 0x707070,
                number_light = 0xC8C8C8, node_locked = 0x383030, number_locked = 0x808080;

// How one node looks: its size, its tint and its number's.
struct NodeLook {
    double scale = 0.7;
    Color node = node_grey;
    Color number = number_light;
    double number_scale = 0.55;
    bool pulse = false;
};

// Passed levels pale, the level to play pale and pulsing while the stage is open, the levels
// ahead grey; a locked stage all dark.
NodeLook node_look(int n, int level, bool locked)
{
    // The lock is tested first, so it overrides the level and nothing pulses. In an open stage at
    // level 3 of 5, nodes 1 and 2 are pale, 3 pulses and 4 and 5 are grey.
    if (locked)
        return {.node = node_locked, .number = number_locked};
    if (n < level)
        return {.node = node_pale, .number = number_dark};
    // The values follow the order of NodeLook's fields: scale, node, number, number_scale, pulse.
    if (n == level)
        return {1, node_pale, number_dark, 0.75, true};
    return {};
}

} // namespace

void st_ui_stage_map::on_create()
{
    sc_anim_select_set(ds_anim_select);
}

void st_ui_stage_map::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    Draw& d = world().draw;
    const SpriteId node = g.sprites.find("s_ui_stage_node");
    const int levels = g.ds_stage.level;
    const double pulse = sc_anim_select(ds_anim_select);
    // Half of the row's width to the left of x. With 5 levels at scale 2 the nodes are 128 apart
    // and run from x - 256 to x + 256.
    const double first = x - (levels - 1) * node_gap * scale / 2;
    for (int n = 1; n <= levels; ++n) {
        const NodeLook look = node_look(n, g.level, locked);
        // The map's scale is already in p, so the sizes below must not multiply by it again.
        const double p = (look.pulse ? pulse : 1) * scale;
        const double nx = first + (n - 1) * node_gap * scale;
        if (n < levels) {
            d.sprite(node, 0, nx, y, look.scale * p, look.scale * p, 0, look.node);
            sc_draw_text(g, std::to_string(n), nx, y,
                         {.scale = look.number_scale * p, .color = look.number});
            continue;
        }
        // The last level is the boss. It takes its tint and pulse from the look but has a fixed
        // size of 1.2 in place of look.scale.
        d.sprite(node, 0, nx, y, 1.2 * p, 1.2 * p, 0, look.node);
        sc_boss_avatar(g, nx, y, p);
        sc_locale_draw_text(g, "boss", nx, y + node_gap * p,
                            {.scale = 0.45 * p, .angle = 7, .color = look.number});
    }
}

void st_ui_stage_map::describe(ValueMap& fields) const
{
    fields["locked"] = locked ? 1.0 : 0.0;
}

void st_ui_stage::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    constexpr double tilt = 5;
    sc_locale_draw_text(g, "stage", x - 12, y,
                        {.scale = 0.55, .angle = tilt, .halign = align_right});
    // The current number ends at this x and the total begins at it, so the slash stays put when 9
    // turns to 10.
    const double at = x + 48;
    sc_draw_text(g, std::to_string(g.ds_stage.current), at, y,
                 {.scale = 0.9, .angle = tilt, .halign = align_right});
    sc_draw_text(g, "/" + std::to_string(g.ds_stage.stage), at, y,
                 {.scale = 0.55, .angle = tilt, .halign = align_left});
}

void st_ui_stage::describe(ValueMap& fields) const
{
    fields["stage"] = static_cast<double>(game().ds_stage.current);
}

} // namespace qx3
