/*
 * Handles giving, refusing, reading about and withdrawing consent to ads, and opening the consent
 * settings. The buttons get their touch boxes from plate and act when on_timer brings
 * timer_button_press, after the base class has had the timer. The two answers go through
 * sc_gdpr_dialog, while a withdrawal updates the setting and the stored values itself. The
 * underlined buttons leave out the base drawing, so only their text is drawn.
 */
#include "screens/consent_buttons.h"

#include "core/game.h"
#include "core/screen_codes.h"
#include "screens/button_look.h"
#include "screens/consent_dialog.h"
#include "screens/open_link.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr Color underline_color = 0xC0C0C0;

// Gives a button a touch box of that size in screen pixels; the picture is only its box
// unless the button draws it.
void plate(button& b, const char* picture, double width, double height)
{
    sc_button_look(b, picture);
    const SpriteInfo& s = b.game().sprites[b.sprite];
    // The two directions are scaled separately, so the picture may be stretched: one of 160 by 96
    // asked to fill 320 by 96 gets scales 2 and 1. The look has to be applied first, since the
    // size is read from the button's sprite.
    b.xscale = width / s.width;
    b.yscale = height / s.height;
}

// A caption over an underline, centred on the button.
void underlined(button& b, const char* caption, double scale, double dy = 0, double alpha = 1)
{
    World& w = b.world();
    const double y = b.y + dy;
    sc_draw_text(w, caption, b.x, y, {.scale = scale, .alpha = alpha});
    w.draw.font = font_1;
    const double half = w.draw.text_width(caption) * scale / 2;
    w.draw.color = underline_color;
    w.draw.alpha = alpha;
    w.draw.line(b.x - half, y + 40 * scale, b.x + half, y + 40 * scale, 2);
    // The draw state is shared, so colour and alpha are put back for whatever is drawn next.
    w.draw.color = c_white;
    w.draw.alpha = 1;
}

} // namespace

void b_gdpr_yes::on_create()
{
    button::on_create();
    plate(*this, "s_b_mode", 320, 96);
    angle = 3;
}

void b_gdpr_yes::on_timer(int n)
{
    button::on_timer(n);
    // The answer comes last in the handler because it clears the dialog this button stands on.
    if (n == timer_button_press)
        sc_gdpr_dialog(game(), true);
}

void b_gdpr_yes::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    sc_draw_text(world(), "yes, i agree", x, y, {.scale = 0.45, .angle = angle});
}

void b_gdpr_no::on_create()
{
    button::on_create();
    plate(*this, "s_b_mode", 240, 96);
}

void b_gdpr_no::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press)
        sc_gdpr_dialog(game(), false);
}

void b_gdpr_no::on_draw_gui()
{
    if (!active)
        return;
    underlined(*this, "no, thank you", 0.35, -12);
    sc_draw_text(world(), "ads may not be as relevant to you", x, y + 28,
                 {.scale = 0.25, .color = underline_color});
}

void b_gdpr_learn::on_create()
{
    button::on_create();
    plate(*this, "s_b_cc_by", 144, 48);
}

void b_gdpr_learn::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press)
        sc_open_link(game(), game().ds_setting.url.gdpr_policy);
}

void b_gdpr_learn::on_draw_gui()
{
    if (active)
        underlined(*this, "learn more", 0.3);
}

void b_gdpr_withdraw::on_create()
{
    button::on_create();
    plate(*this, "s_b_mode", 240, 96);
    // The settings screen is built anew at each opening, so a new button learns of an earlier
    // withdrawal from the file.
    withdraw = game().ini(game().ds_ini.gdpr).read_bool("GDPR", "WITHDRAW", false);
}

void b_gdpr_withdraw::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    // Without consent there is nothing to withdraw, and the press leaves the file untouched.
    if (n != timer_button_press || !g.ds_setting.ads.gdpr_consent)
        return;
    withdraw = true;
    g.ds_setting.ads.gdpr_consent = false;
    IniFile f = g.ini(g.ds_ini.gdpr);
    f.write_real("GDPR", "CONSENT", 0);
    f.write_real("GDPR", "WITHDRAW", 1);
}

void b_gdpr_withdraw::on_draw_gui()
{
    if (!active)
        return;
    const bool consent = game().ds_setting.ads.gdpr_consent;
    underlined(*this, "withdraw consent", 0.35, -12, consent ? 1 : 0.35);
    // Both conditions are needed: a refusal in the dialog also turns consent off, but does not set
    // the withdrawal flag.
    if (withdraw && !consent)
        sc_draw_text(world(), "(to apply the changes need restart this app)", x, y + 28,
                     {.scale = 0.25, .color = underline_color});
}

void b_gdpr_withdraw::describe(ValueMap& fields) const
{
    fields["withdraw"] = withdraw ? 1.0 : 0.0;
}

void b_gdpr_setting::on_create()
{
    button::on_create();
    plate(*this, "s_b_mode", 320, 96);
}

void b_gdpr_setting::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    // The earlier copy is cleared before building, so that its pieces do not stand beside the new
    // ones. ui_type becomes the screen the back button returns to.
    sc_ui_clear(g, screen_gdpr_setting);
    sc_ui_gdpr_setting(g, ui_type);
    sc_ui_show(g, screen_gdpr_setting);
}

void b_gdpr_setting::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    sc_draw_text(world(), "data protection#consent", x, y, {.scale = 0.35});
}

} // namespace qx3
