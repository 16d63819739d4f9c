#include "world/gadgets.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_jumper);
QX3_KIND_TO_COME(obj_portal);
QX3_KIND_TO_COME(obj_stick_top);
QX3_KIND_TO_COME(obj_laser);
QX3_KIND_TO_COME(obj_button_laser);

void sc_portal_math(Entity& self)
{
    count_down(self.portal_timer);
}

} // namespace qx3
