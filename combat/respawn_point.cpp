/*
 * Keeps the hero's respawn point on ground that passes a set of tests, and builds the zones those
 * tests read. sc_respawn_zone lays boxes over hazards, and safe_spot later finds them by overlap,
 * unless the level has an obj_respawn_zone_yes, which replaces the ground tests altogether.
 * sc_respawn_actor_math runs the check when the hero's `_respawn_timer` is full, then writes the
 * point to `ds_respawn`, finishes the level, or does both.
 */
#include "combat/respawn_point.h"

#include "core/kind_names.h"
#include "core/level_finish.h"
#include "engine/maths.h"
#include "world/actor.h"
#include "world/mover.h"
#include "world/obj_jumper.h"
#include "world/obj_laser.h"
#include "world/obj_saw.h"
#include "world/obj_trap.h"
#include "world/obj_wall.h"
#include "world/obj_wall_dinamic.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// Must stay equal to the side of the zones' mask, because lay_zone divides by it to get a scale.
constexpr double zone_side = 48;
constexpr double laser_zone_scale = 1.5;

bool overlaps(Entity& self, Kind kind)
{
    return kind && self.world().meeting(self, self.x, self.y, kind) != nullptr;
}

bool safe_ground(Entity& self)
{
    // Every term must hold, and the field tests come first so that a hero in the air costs no
    // world queries.
    return self._bottom && self.portal_timer == 0 &&
           !overlaps(self, kind_of<obj_respawn_zone_no>()) &&
           !overlaps(self, kind_of<obj_trap>()) && !overlaps(self, kind_of<obj_jumper>()) &&
           sc_respawn_actor_math_laser(self) && sc_respawn_actor_math_launcher(self);
}

bool safe_spot(Entity& self)
{
    // One such zone anywhere in the world is enough to switch to this rule. Standing on the floor,
    // portals and lasers are then not looked at.
    if (self.world().count(kind_of<obj_respawn_zone_yes>()) > 0)
        return overlaps(self, kind_of<obj_respawn_zone_yes>());
    return safe_ground(self);
}

// The arena, and a stage or speedrun level with no finish to touch, end on a safe spot.
bool finishes_on_safe_spot(const Game& g)
{
    if (g.game_mode == mode_arena)
        return true;
    if (g.game_mode != mode_stage && g.game_mode != mode_speedrun)
        return false;
    return !sc_level_has(g, named_obj_finish());
}

void lay_zone(Game& g, double left, double top, double width, double height)
{
    // Takes a top-left corner and a size, but the zone sits on its centre. A width of 72 gives an
    // xscale of 1.5. The game is told of the move last, when position and both scales are final.
    auto& z = g.create<obj_respawn_zone_no>(left + width / 2, top + height / 2);
    z.xscale = width / zone_side;
    z.yscale = height / zone_side;
    g.moved(z);
}

// The stretch of its axis a mover's position covers: between its two bounds, or from where
// it started along its way to its one bound or to the edge of the room. `low` and `high`
// are the positions at which its body meets the room's edges.
std::array<double, 2> travel(const Mover& m, double start, bool forward, double low, double high)
{
    const auto& [a, b] = m.reverse;
    // With two bounds the start plays no part, and they may come in either order. With one bound
    // at 40 and a start of 100 the result is 40 to 100, whichever way the mover faces.
    if (a && b)
        return {std::min(*a, *b), std::max(*a, *b)};
    const std::optional<double> bound = a ? a : b;
    const double end = bound ? *bound : (forward ? high : low);
    return {std::min(start, end), std::max(start, end)};
}

// One zone over the whole path of a moving saw or wall; `centred` when its position is its
// centre rather than its top-left corner.
void lay_path_zone(Game& g, Entity& body, const Mover& m, bool centred)
{
    // The span covers positions, so the body's own size is added to it. A centred saw 48 wide,
    // starting at x 200 and moving right without bounds in a room 960 wide, ranges from 200 to
    // 936. Its zone starts at 176 and is 784 wide, ending at the room's edge.
    const double w = body.width, h = body.height;
    const double ox = centred ? w / 2 : 0, oy = centred ? h / 2 : 0;
    const bool horizontal = dsin(m._direction) == 0;
    if (horizontal) {
        const auto [r1, r2] =
            travel(m, body.xstart, dcos(m._direction) > 0, ox, g.room_width() - w + ox);
        lay_zone(g, r1 - ox, body.y - oy, w + (r2 - r1), h);
        return;
    }
    // Room y grows downwards while angles turn upwards, so a negative sine means moving towards
    // higher y.
    const auto [r1, r2] =
        travel(m, body.ystart, dsin(m._direction) < 0, oy, g.room_height() - h + oy);
    lay_zone(g, body.x - ox, r1 - oy, w, h + (r2 - r1));
}

bool same_place(const Instance& a, const Instance& b)
{
    return a.x == b.x && a.y == b.y && a.xscale == b.xscale && a.yscale == b.yscale;
}

} // namespace

void obj_respawn_zone_no::on_create()
{
    mask = game().sprites.find("s_mask_48");
}

std::vector<Kind> obj_respawn_zone_no::collision_kinds() const
{
    return {kind_of<obj_respawn_zone_no>()};
}

void obj_respawn_zone_no::on_collision(Instance& other, Kind /*with*/)
{
    // Only the lower id gives way. Without that test both zones of a matching pair could remove
    // themselves and leave the hazard uncovered.
    if (same_place(*this, other) && id() < other.id())
        game().destroy(*this);
}

void obj_respawn_zone_yes::place(const ValueReader& values)
{
    values.read("index", index);
}

void obj_respawn_zone_yes::on_create()
{
    mask = game().sprites.find("s_mask_48");
    active = false;
}

std::vector<Kind> obj_respawn_zone_yes::collision_kinds() const
{
    return {kind_of<actor>()};
}

void obj_respawn_zone_yes::on_collision(Instance& /*other*/, Kind /*with*/)
{
    // `active` makes the removal run once, however long the hero stays inside. With indexes 1, 2,
    // 2 and 3, touching a 2 removes the 1 and leaves the other 2 and the 3.
    if (index == none || active)
        return;
    active = true;
    Game& g = game();
    for (obj_respawn_zone_yes* z : g.all<obj_respawn_zone_yes>())
        if (z != this && z->index != none && z->index < index)
            g.destroy(*z);
}

void obj_respawn_zone_yes::describe(ValueMap& fields) const
{
    fields["index"] = static_cast<double>(index);
    fields["active"] = active ? 1.0 : 0.0;
}

bool sc_respawn_actor_math_laser(Entity& self)
{
    World& w = self.world();
    for (obj_laser* l : w.all<obj_laser>()) {
        // The exact opposite of the test in sc_respawn_zone, which gives still lasers a box
        // instead. Change the two together.
        const bool sweeps = l->direction_add != 0 || l->_speed != 0;
        if (sweeps && l->kill_id == kind_of<obj_trap>() &&
            w.segment_hits(self, l->x, l->y, l->ray_x, l->ray_y))
            return false;
    }
    return true;
}

bool sc_respawn_actor_math_launcher(Entity& self)
{
    World& w = self.world();
    const Kind launcher = named_obj_launcher_laser();
    if (!launcher)
        return true;
    for (Instance* l : w.all(launcher))
        if (!w.on_segment(self.x, self.y, l->x, l->y, kind_of<obj_wall>()))
            return false;
    return true;
}

void sc_respawn_actor_math(Entity& self)
{
    if (!self.is<actor>())
        return;
    auto& hero = self.as<actor>();
    Game& g = self.game();
    // The counter stops at its limit, so an unsafe hero is tested again each step and recorded on
    // the first safe one.
    if (hero._respawn_timer == hero.respawn_timer && safe_spot(hero)) {
        if (g.game_mode != mode_arena && !g.crash) {
            RespawnRecord& r = g.ds_respawn;
            r.respawn = true;
            r.x = hero.x;
            r.y = hero.y;
            hero._respawn_timer = 0;
        }
        if (finishes_on_safe_spot(g)) {
            sc_level_finish_on_safe_spot(g);
            // Refills the counter that recording may just have emptied, so that the finish is
            // tried again on the next step.
            hero._respawn_timer = hero.respawn_timer;
        }
    }
    hero._respawn_timer = std::min(hero.respawn_timer, hero._respawn_timer + 1);
}

void sc_respawn_zone(Game& g)
{
    // Zones are sized from the positions, bounds and beam ends found at this call and do not
    // follow later changes.
    for (obj_laser* l : g.all<obj_laser>())
        if (l->direction_add == 0 && l->_speed == 0) {
            const double side = zone_side * laser_zone_scale;
            lay_zone(g, l->ray_x - side / 2, l->ray_y - side / 2, side, side);
        }
    for (obj_saw* s : g.all<obj_saw>())
        if (s->_speed != 0)
            lay_path_zone(g, *s, *s, true);
    for (obj_wall_dinamic* d : g.all<obj_wall_dinamic>())
        if (d->_speed != 0)
            lay_path_zone(g, *d, *d, false);
}

} // namespace qx3
