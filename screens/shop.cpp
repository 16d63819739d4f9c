#include "screens/shop.h"

#include "core/hook_log.h"
#include "screens/button_look.h"

namespace qx3 {

namespace {

constexpr int vk_h = 72;

} // namespace

void sc_ui_shop(Game& g, int /*code*/)
{
    hook_note(g, "sc_ui_shop");
}

void b_shop_actor::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_shop_actor");
    key = vk_h;
}

} // namespace qx3
