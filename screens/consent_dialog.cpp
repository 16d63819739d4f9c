/*
 * Builds the consent dialog and the consent settings screen, and carries out the player's answer.
 * Both screens share the text panel st_ui_gdpr and the "learn more" button, and differ in their
 * other buttons and in the panel's closing note. An answer is stored first, then the ads are
 * started, and the logo screen takes the dialog's place.
 */
#include "screens/consent_dialog.h"

#include "core/ads_init.h"
#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "screens/consent_buttons.h"
#include "screens/menu.h"
#include "ui/b_back.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr int timer_texts = 0;
constexpr double wrap_width = 720;
constexpr double line_sep = 18;
constexpr double small_scale = 0.25;

// Wrapped at a width and spaced by a distance on the screen, whatever the text's scale.
void paragraph(World& w, const std::string& text, double x, double y)
{
    Draw& d = w.draw;
    d.font = font_1;
    d.color = c_white;
    d.halign = align_center;
    d.valign = align_top;
    // Line spacing and wrap width are scaled along with the letters, so both are divided by the
    // scale beforehand: 18 / 0.25 = 72 and 720 / 0.25 = 2880 come out as 18 and 720 on the screen.
    d.text(x, y, text, small_scale, small_scale, 0, line_sep / small_scale,
           wrap_width / small_scale);
}

} // namespace

void sc_gdpr_dialog(Game& g, bool consent)
{
    // Set before sc_ads_init, so that the answer is already in the settings when the ads start.
    g.ds_setting.ads.gdpr_consent = consent;
    g.ini(g.ds_ini.gdpr).write_real("GDPR", "CONSENT", consent ? 1 : 0);
    sc_ui_clear(g, screen_gdpr_dialog);
    sc_ads_init(g);
    sc_ui_clear(g, screen_logo);
    sc_ui_logo(g);
    sc_ui_show(g, screen_logo);
}

void sc_ui_gdpr_dialog(Game& g)
{
    // The tag goes first because the pieces created after it belong to this screen; the panel
    // later picks its note by that screen.
    g.ui_tag = screen_gdpr_dialog;
    sc_ui_menu_gradient(g);
    ui_instance_create<st_ui_gdpr>(g, 0, 0);
    ui_instance_create<b_gdpr_learn>(g, g.sW / 2.0, g.sH / 2.0 - 48);
    ui_instance_create<b_gdpr_no>(g, g.sW / 2.0 - 220, g.sH - 96.0);
    ui_instance_create<b_gdpr_yes>(g, g.sW / 2.0 + 220, g.sH - 96.0);
}

void sc_ui_gdpr_setting(Game& g, int back_to)
{
    g.ui_tag = screen_gdpr_setting;
    sc_ui_menu_gradient(g);
    ui_instance_create<st_ui_gdpr>(g, 0, 0);
    ui_instance_create<b_gdpr_learn>(g, g.sW / 2.0, g.sH / 2.0 - 48);
    ui_instance_create<b_gdpr_withdraw>(g, g.sW / 2.0, g.sH / 2.0 + 96);
    ui_instance_create<b_back>(g, 64, g.sH - 64.0).ui_return = back_to;
}

void st_ui_gdpr::on_create()
{
    timer[timer_texts] = 1;
}

// Its screen is known only once it has been made, so the texts wait a step.
void st_ui_gdpr::on_timer(int n)
{
    if (n != timer_texts)
        return;
    title = "data protection consent";
    notice = "this game shows ads through the brightline ad network. the network and its "
             "partners may collect and process personal data and use mobile identifiers "
             "to show you ads that are more relevant to you.";
    // On the settings screen the note stays empty, and the withdraw button stands in the lower
    // half instead.
    if (ui_type == screen_gdpr_dialog)
        note = "you can change your choice at any time in the game's settings. by agreeing "
               "you confirm that you are over the age of 16 and want personalised ads.";
}

void st_ui_gdpr::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    World& w = g;
    w.draw.color = 0;
    w.draw.alpha = 0.5;
    w.draw.rect(0, 0, g.sW, g.sH);
    // Alpha is restored before the texts, since paragraph sets font, colour and alignment but not
    // alpha.
    w.draw.alpha = 1;
    const double mid = g.sW / 2.0;
    sc_draw_text(w, title, mid, 72, {.scale = 0.5, .angle = -2});
    paragraph(w, notice, mid, 128);
    paragraph(w, note, mid, g.sH / 2.0 + 8);
}

void st_ui_gdpr::describe(ValueMap& fields) const
{
    fields["title"] = title;
    fields["notice"] = notice;
    fields["note"] = note;
}

} // namespace qx3
