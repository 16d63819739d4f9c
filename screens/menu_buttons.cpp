/*
 * Takes the player from the main menu to the mode choice, the intro's story or the credits. The
 * first two start a fade on the press and switch screens when the fade's timer reports black,
 * which hides the change; the credits switch on the press itself.
 */
#include "screens/menu_buttons.h"

#include "core/screen_codes.h"
#include "screens/button_look.h"
#include "screens/menu.h"
#include "ui/controller_flash.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr int vk_i = 73;

// The picture, and its caption on it.
void draw_captioned(button& self, const char* caption, double dy)
{
    if (!self.active)
        return;
    // The qualified name calls the base drawing directly. A plain virtual call would come back to
    // the override that called this function and never end.
    self.button::on_draw_gui();
    sc_locale_draw_text(self.game(), caption, self.x, self.y + dy, {.scale = 0.6, .font = font_2});
}

} // namespace

void b_mode::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_mode");
    key = vk::enter;
}

void b_mode::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press)
        sc_flash_on(*this, timer_button_black);
    else if (n == timer_button_black)
        sc_ui_show(game(), screen_mode);
}

void b_mode::on_draw_gui()
{
    draw_captioned(*this, "play", 0);
}

void b_intro_mode::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_intro_mode");
    key = vk_i;
}

void b_intro_mode::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_button_press) {
        sc_flash_on(*this, timer_button_black);
    } else if (n == timer_button_black) {
        // Old elements are cleared before building; otherwise a second visit would add another set
        // to the first. Showing comes last, when the new elements exist to be switched on.
        sc_ui_clear(g, screen_story);
        sc_ui_story(g, "intro");
        sc_ui_show(g, screen_story);
    }
}

void b_intro_mode::on_draw_gui()
{
    draw_captioned(*this, "intro", 44);
}

void b_credits::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_credits");
    xscale = yscale = 0.9;
}

void b_credits::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    sc_ui_clear(g, screen_credits);
    sc_ui_credits(g);
    sc_ui_show(g, screen_credits);
}

} // namespace qx3
