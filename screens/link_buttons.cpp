#include "screens/link_buttons.h"

#include "core/hook_log.h"
#include "core/screen_codes.h"
#include "screens/button_look.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace qx3 {

void b_share::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_share");
}

void b_leader::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_leader");
}

void b_leader::on_timer(int n)
{
    button::on_timer(n);
    if (n == 1)
        hook_note(game(), "b_leader read");
}

void b_check_update::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_check_update");
}

void b_cc_by::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_cc_by");
}

void b_more_games::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_more_games");
}

void b_privacy_policy::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_mode");
}

void b_privacy_policy::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    sc_locale_draw_text(game(), "privacy policy", x, y, {.scale = 0.3});
}

void b_rate_close::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_rate_close");
    key = vk::backspace;
}

void b_rate_close::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press)
        sc_ui_show(game(), screen_main);
}

} // namespace qx3
