/*
 * Handles the buttons that lead out of the game or to its rating: sharing, web links, leaderboards
 * and the rating prompt. Each acts when its press timer runs, after the base button has handled
 * the same timer. Links go through one opener with addresses from the settings, and the way to the
 * store page is shared by the update button and the review button. Captions that have a
 * translation are scaled to fit, with a floor that keeps them readable.
 */
#include "screens/link_buttons.h"

#include "core/challenge_table.h"
#include "core/game.h"
#include "core/leaderboards.h"
#include "core/locale.h"
#include "core/rating.h"
#include "core/screen_codes.h"
#include "screens/button_look.h"
#include "screens/open_link.h"
#include "screens/rating_prompt.h"
#include "ui/screen.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {

namespace {

constexpr int timer_leader_board = 1;
constexpr double locked_alpha = 0.25;
constexpr Color underline_color = 0xC0C0C0;

// The key's translation, or the key itself where the language has none.
std::string translated(const Game& g, std::string_view key)
{
    return sc_locale(g, key).value_or(std::string(key));
}

// The store page opened from the rating prompt, which then gives way to the main menu.
void leave_for_store(Game& g)
{
    // The menu is switched in before the link opens, so the prompt is already gone when the player
    // comes back to the game.
    sc_ui_show(g, screen_main);
    sc_open_link(g, g.ds_setting.url.game);
}

} // namespace

void b_share::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_share");
}

void b_share::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    g.share->share(translated(g, share_text), g.ds_setting.url.game);
}

void b_leader::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_leader");
    // The board is looked up one step later, in on_timer. Until then it is empty and a press has
    // no board to show.
    timer[timer_leader_board] = 1;
}

void b_leader::on_step()
{
    button::on_step();
    // Stops at 0, the value that lets on_timer post again.
    post_countdown = std::max(post_countdown - 1, 0);
}

void b_leader::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_leader_board) {
        // No challenge entry and an entry without a board end alike: an empty name, the button
        // locked and drawn at a quarter of full alpha.
        const ChallengeEntry* e = sc_challenge_entry(g);
        board = e ? e->leaderboard : "";
        locked = board.empty();
        alpha = locked ? locked_alpha : 1;
        return;
    }
    if (n != timer_button_press)
        return;
    // Only the posting is limited. A press during the countdown still goes on to show the board,
    // and on other screens nothing is posted.
    if (ui_type == screen_mode_challenge && post_countdown == 0) {
        post_countdown = post_steps;
        sc_post_leaderboard(g);
    }
    if (!board.empty())
        g.game_services->show_board(board);
}

void b_leader::describe(ValueMap& fields) const
{
    fields["board"] = board;
    fields["post_countdown"] = static_cast<double>(post_countdown);
}

void b_check_update::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_check_update");
}

void b_check_update::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    // The same button stands on two screens, and the screen it was tagged for decides what it
    // does. Going to the store this way does not record the game as rated, unlike b_rate_ok.
    if (ui_type == screen_rate)
        leave_for_store(game());
    else
        sc_ui_rate_open(game());
}

void b_check_update::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    Game& g = game();
    const bool on_menu = ui_type != screen_rate;
    // The fitting factor is held at 0.8 or more: a factor of 0.5 would draw the caption at 0.24
    // instead of 0.15.
    const double s = std::max(0.8, sc_locale_resize(g, "check update"));
    sc_locale_draw_text(g, "check update", x, y + 64,
                        {.scale = 0.3 * s, .color = on_menu ? c_black : c_white, .font = font_2});
}

void b_cc_by::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_cc_by");
}

void b_cc_by::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press)
        sc_open_link(game(), game().ds_setting.url.music_license);
}

void b_cc_by::on_draw_gui()
{
    if (!active)
        return;
    World& w = world();
    const char* caption = "music (license: cc by)";
    const double scale = 0.3;
    sc_draw_text(w, caption, x, y, {.scale = scale});
    // The width is measured in the font set on the drawing state, so the font must be chosen
    // before text_width is called.
    w.draw.font = font_1;
    // The line spans the caption as scaled: a measured width of 400 gives a half of 60, so it runs
    // from x - 60 to x + 60, 12 below y.
    const double half = w.draw.text_width(caption) * scale / 2;
    w.draw.color = underline_color;
    w.draw.line(x - half, y + 40 * scale, x + half, y + 40 * scale, 2);
    // The colour belongs to the shared drawing state; left grey, it could tint whatever is drawn
    // next without setting its own.
    w.draw.color = c_white;
}

void b_more_games::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_more_games");
    // The button removes itself during its own creation, so a builder should not go on to use the
    // one it asked for.
    if (game().ds_setting.url.developer.android.empty())
        world().destroy(*this);
}

void b_more_games::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press)
        sc_open_link(game(), game().ds_setting.url.developer.android);
}

void b_more_games::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    Game& g = game();
    sc_locale_draw_text(g, "more games", x, y + 48, {.scale = 0.3, .font = font_2});
    sc_draw_text(g, "ads", x + 60, y - 26, {.scale = 0.2, .color = underline_color});
}

void b_privacy_policy::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_mode");
}

void b_privacy_policy::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press)
        sc_open_link(game(), game().ds_setting.url.privacy_policy);
}

void b_privacy_policy::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    sc_draw_text(world(), "privacy policy", x, y, {.scale = 0.3});
}

void b_rate_ok::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_mode");
}

void b_rate_ok::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    // Recorded before leaving, so the rating is stored by the time the store page opens.
    sc_game_rated_save(g);
    leave_for_store(g);
}

void b_rate_ok::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    Game& g = game();
    // The smile is added after translating, so the caption is no longer a key that
    // sc_locale_draw_text could look up; font and scale are therefore worked out here. A
    // translation is drawn at no less than 0.7 * 0.6 = 0.42, the English word at 0.6.
    const std::string caption = translated(g, "review") + " :)";
    const double fitted = sc_locale(g, "review") ? std::max(0.7, sc_locale_resize(g, "review")) : 1;
    TextStyle style{.scale = 0.6 * fitted,
                    .font = sc_locale(g, "review") ? sc_locale_font(g, font_2) : font_2};
    sc_draw_text(g, caption, x, y, style);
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
