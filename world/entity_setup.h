#pragma once
// The set-up routines that fill an entity record group by group from a kind code. An
// object's creation calls the ones it needs in its own order and then overrides fields.

#include "world/entity.h"

#include <optional>

namespace qx3 {

// The body box: `width` x `height`, centred on the position, with `mask` (the square
// `s_mask_48` when none is given) scaled to cover it; a mirrored body stays mirrored.
void sc_param_body(Entity& self, double width = 48, double height = 48, SpriteId mask = no_sprite);
void sc_param_movings(Entity& self, int kind);
void sc_param_damage(Entity& self, int kind);
// Each value given sets its fields; the shield's maximum follows.
void sc_param_health(Entity& self, std::optional<double> health = {},
                     std::optional<double> regen = {}, std::optional<double> shield = {},
                     std::optional<double> shield_regen = {});
void sc_param_item_collision(Entity& self);
void sc_param_logic(Entity& self, int kind);
void sc_param_visual(Entity& self, int kind);
// Where the health bar sits over the body: its centre's offset and its size.
void sc_draw_bar_set(Entity& self, double x, double y, double w, double h);

// The sprite of that name, else a plain 48 px square added under it with its origin at
// (origin, origin): the stand-in shape of a body or wall whose picture is missing.
SpriteId square_48(Game& g, const std::string& name, double origin);
// The default body mask, a 48 px square centred on its origin.
SpriteId mask_48(Game& g);

} // namespace qx3
