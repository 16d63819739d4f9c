#include "screens/settings_buttons.h"

#include "core/game.h"
#include "screens/button_look.h"
#include "screens/controller_story.h"

namespace qx3 {

void b_settings::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_settings");
}

void b_stats::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_stats");
}

void b_skip::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_skip");
    key = vk::enter;
}

void b_skip::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    for (controller_story* story : game().all<controller_story>())
        story->timer[timer_story_end] = 1;
}

} // namespace qx3
