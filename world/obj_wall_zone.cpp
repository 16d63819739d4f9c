/*
 * Builds invisible areas around walls and passes the bodies found in them to the collision code.
 * The command chooses the shape and lifetime: a static zone goes after a step unless it is
 * lasting, while box and moving walls remember theirs in `zone`. The step command shifts a
 * remembered zone along with its wall, using the offset stored when it was made.
 */
#include "world/obj_wall_zone.h"

#include "core/kind_names.h"
#include "engine/maths.h"
#include "world/entity_setup.h"
#include "world/gadgets.h"
#include "world/mover.h"
#include "world/obj_key.h"
#include "world/obj_wall_box.h"
#include "world/wall_collision.h"

#include <cmath>

namespace qx3 {
namespace {

constexpr int timer_gone = 0;

// A zone centred on the wall, larger by the margins on each side.
obj_wall_zone& make_zone(obj_wall& wall, double margin_x, double margin_y)
{
    // A box's position is its centre and other walls' is their top left corner, hence the
    // half-size offset.
    const bool centred = wall.is<obj_wall_box>();
    const double dx = centred ? 0 : wall.width / 2, dy = centred ? 0 : wall.height / 2;
    auto& z = wall.game().create<obj_wall_zone>(wall.x + dx, wall.y + dy);
    z.dx = dx;
    z.dy = dy;
    // The mask is 48 px at scale 1: a 96 px wide wall with margins of 48 gives (96 + 96) / 48 = 4,
    // or 192 px.
    z.xscale = (wall.width + 2 * margin_x) / 48;
    z.yscale = (wall.height + 2 * margin_y) / 48;
    wall.world().moved(z);
    return z;
}

} // namespace

void obj_wall_zone::on_create()
{
    mask = mask_48(game());
    visible = false;
}

void obj_wall_zone::on_timer(int n)
{
    if (n == timer_gone)
        world().destroy(*this);
}

std::vector<Kind> obj_wall_zone::collision_kinds() const
{
    std::vector<Kind> out{kind_of<obj_key>(), kind_of<obj_wall_box>()};
    for (Kind k : {named_obj_item(), named_enemy_ground(), named_friend_ground(),
                   named_obj_bullet_grenade(), named_obj_meat(), named_obj_lava_ball()})
        if (k)
            out.push_back(k);
    return out;
}

void obj_wall_zone::on_collision(Instance& other, Kind /*with*/)
{
    if (game().pause || !other.is<Entity>())
        return;
    if (gadget_fixed(other))
        return;
    // `_active` is passed on rather than tested here, so an inactive zone still reports the body.
    sc_collision_dinamic_zone(other.as<Entity>(), _active);
}

void sc_wall_zone(obj_wall& wall, int command, bool lasting)
{
    if (command == cmd_step) {
        if (Instance* z = wall.world().find(wall.zone)) {
            auto& zone = z->as<obj_wall_zone>();
            zone.x = wall.x + zone.dx;
            zone.y = wall.y + zone.dy;
            wall.world().moved(zone);
        }
        return;
    }
    if (command == kind_static) {
        obj_wall_zone& z = make_zone(wall, 48, 48);
        z._active = true;
        // Only a lasting zone is remembered by the wall; a passing one removes itself by its
        // timer, even when the wall has already gone.
        if (lasting)
            wall.zone = z.id();
        else
            z.timer[timer_gone] = 1;
        return;
    }
    if (command == kind_box) {
        obj_wall_zone& z = make_zone(wall, 48, 48);
        z._active = true;
        wall.zone = z.id();
        return;
    }
    if (command == kind_dinamic) {
        const Mover* m = mover_of(wall);
        const double d = m ? m->_direction : 0;
        const double c = std::abs(dcos(d)), s = std::abs(dsin(d));
        // The longer margin follows the line of travel: direction 0 gives 96 px at the sides and
        // 48 above and below, direction 90 the reverse, and 45 about 102 all round.
        obj_wall_zone& z = make_zone(wall, 96 * c + 48 * s, 96 * s + 48 * c);
        z._active = false;
        wall.zone = z.id();
    }
}

} // namespace qx3
