/*
 * Links a trigger to walls through an equal `_index`: room start stops them, and the first
 * unpaused contact with an actor starts them.
 */
#include "world/trigger_door_close.h"

#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/obj_wall_dinamic.h"

namespace qx3 {

SpriteId trigger_door_close::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find("s_mask_48");
}

void trigger_door_close::on_create()
{
    mask = mask_48(game());
}

void trigger_door_close::on_room_start()
{
    for (obj_wall_dinamic* w : world().all<obj_wall_dinamic>()) {
        if (w->_index != _index)
            continue;
        w->_active = false;
        sc_motion_dinamic(*w, cmd_stop);
    }
}

std::vector<Kind> trigger_door_close::collision_kinds() const
{
    return {kind_of<actor>()};
}

void trigger_door_close::on_collision(Instance& /*other*/, Kind /*with*/)
{
    // A contact during pause leaves the trigger in place, so a later one can still fire it.
    if (game().pause)
        return;
    for (obj_wall_dinamic* w : world().all<obj_wall_dinamic>()) {
        // With two triggers of `_index` 1, the second touched finds the walls active and restarts
        // none.
        if (w->_index != _index || w->_active)
            continue;
        sc_motion_dinamic(*w, cmd_start);
        w->_active = true;
    }
    world().destroy(*this);
}

} // namespace qx3
