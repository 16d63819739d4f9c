/*
 * Picks which bodies gadgets may act on and runs down the portal cooldown; gadget_moves builds on
 * gadget_fixed, so a body held in place is also one that is not moved.
 */
#include "world/gadgets.h"

#include "combat/obj_item.h"
#include "core/kind_names.h"
#include "world/actor.h"
#include "world/obj_key.h"
#include "world/obj_wall_box.h"

namespace qx3 {

void sc_portal_math(Entity& self)
{
    count_down(self.portal_timer);
}

std::vector<Kind> gadget_bodies()
{
    std::vector<Kind> out{kind_of<actor>(), kind_of<obj_wall_box>(), kind_of<obj_key>()};
    // These kinds are looked up by name and may be null, so only those found join the list.
    for (Kind k : {named_enemy_ground(), named_friend_ground(), named_obj_bullet_grenade(),
                   named_obj_meat(), named_obj_lava_ball(), named_obj_item()})
        if (k)
            out.push_back(k);
    return out;
}

bool gadget_fixed(const Instance& body)
{
    if (body.is<obj_key>())
        return body.as<obj_key>()._static;
    return body.is<obj_item>() && body.as<obj_item>()._static;
}

bool gadget_moves(const Instance& body)
{
    // A gold coin is refused only while it is in pursuit.
    if (body.is<obj_item_gold>() && body.as<obj_item_gold>().pursuit)
        return false;
    return !gadget_fixed(body);
}

} // namespace qx3
