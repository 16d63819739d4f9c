/*
 * Builds the pause screen and fills its challenge sticker. `sc_ui_pause` creates the elements, and
 * the sticker then reads the challenge table through a one-step timer, setting `read` only when
 * there is something to draw. Its medals, best time and bots are drawn from those stored fields,
 * while the heading asks the game at each draw. The resume button undoes the screen: it clears the
 * pause elements, shows the controls, and only then lifts the pause and resumes the music.
 */
#include "screens/pause_screen.h"

#include "core/challenge_table.h"
#include "core/create.h"
#include "core/game.h"
#include "core/locale.h"
#include "core/screen_codes.h"
#include "presentation/music.h"
#include "screens/button_look.h"
#include "screens/level_buttons.h"
#include "screens/settings_buttons.h"
#include "screens/stage_map.h"
#include "ui/generic_stickers.h"
#include "ui/hud.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "world/pause.h"

namespace qx3 {
namespace {

constexpr double veil_alpha = 0.8;
// The resume button is wide: the others stand clear of it on either side.
constexpr double row_gap = 250, row_lift = 96;
constexpr double medal_scale = 0.4, medal_gap = 72;
constexpr double bot_single = 144, bot_several = 108, bot_gap = 72, bot_tilt = -10;
constexpr int timer_read = 0;

// Tells a missing record from a stored 0: the key is tested first, so the 0 given to `read_real`
// never has to mean "no time yet".
std::optional<double> stored_best_time(Game& g)
{
    const std::string section = "challenge_" + sc_challenge_name(g);
    const IniFile f = g.ini(g.ds_ini.game);
    if (!f.has(section, "best_time"))
        return std::nullopt;
    return f.read_real(section, "best_time", 0);
}

void draw_heading(Game& g, double x, double y)
{
    const char* heading = g.game_mode == mode_arena ? "arena" : "level";
    sc_locale_draw_text(g, heading, x, y, {.scale = 0.45, .angle = -3});
    sc_draw_text(g, std::to_string(g.ds_challenge.current), x, y + 56,
                 {.scale = 0.8, .font = font_2});
}

void draw_medals(Game& g, const st_ui_pause& self, double x, double y)
{
    const SpriteId medal = g.sprites.find("s_ui_medal");
    // The index picks both the row and the medal's frame. `medal_text` sets the number of rows and
    // is one longer than `medal_time`, so with two times rows 0 and 1 print a time and row 2 falls
    // through to its text.
    for (std::size_t i = 0; i < self.medal_text.size(); ++i) {
        const double row = y + medal_gap * static_cast<double>(i);
        g.draw.sprite(medal, static_cast<double>(i), x, row, medal_scale, medal_scale);
        if (i < self.medal_time.size())
            sc_draw_text_2dec(g, self.medal_time[i], x + 140, row, {.scale = 0.5, .font = font_2});
        else
            sc_draw_text(g, self.medal_text[i], x + 48, row,
                         {.scale = 0.5, .halign = align_left, .font = font_2});
    }
}

void draw_best_time(Game& g, const st_ui_pause& self, double x, double y)
{
    sc_locale_draw_text(g, "best time", x, y, {.scale = 0.4, .angle = -3});
    if (self.best_time)
        sc_draw_text_2dec(g, *self.best_time, x + 40, y + 48, {.scale = 0.6, .font = font_2});
    else
        sc_draw_text(g, "...", x, y + 48, {.scale = 0.6, .font = font_2});
}

// One bot stands taller; several stand smaller in a row from just left of the heading.
void draw_bots(Game& g, const st_ui_pause& self, double x, double y)
{
    const bool single = self.bot_skin.size() == 1;
    const double high = single ? bot_single : bot_several;
    // Three bots stand at x - 32, x + 40 and x + 112; an empty list draws nothing.
    double at = single ? x : x - 32;
    for (const SpriteId skin : self.bot_skin) {
        const int h = sc_sh(g, skin);
        // Brings skins of different sizes to one height: in a group, a picture 216 high gets 108 /
        // 216 = 0.5. A height of 0 takes scale 1 instead of dividing by zero.
        const double s = h > 0 ? high / h : 1;
        g.draw.sprite(skin, 0, at, y, s, s, bot_tilt);
        at += bot_gap;
    }
}

} // namespace

void sc_ui_pause(Game& g)
{
    g.ui_tag = screen_pause;
    auto& veil = ui_instance_create<st_ui_color>(g, 0, 0);
    veil.color = c_black;
    veil.alpha = veil_alpha;
    const double mid = g.sW / 2.0;
    auto& title = ui_instance_create<st_ui_text_static>(g, mid, 72);
    title.text = "paused";
    title.angle = -5;
    // Created in every mode, but it stays blank in a stage, where the two stage stickers below
    // take its place.
    ui_instance_create<st_ui_pause>(g, mid, g.sH / 2.0);
    if (g.game_mode == mode_stage) {
        ui_instance_create<st_ui_stage>(g, mid, 150);
        ui_instance_create<st_ui_stage_map>(g, mid, g.sH / 2.0 + 20);
    }
    const double row = g.sH - row_lift;
    ui_instance_create<b_resume>(g, mid, row);
    ui_instance_create<b_menu>(g, mid - row_gap, row);
    ui_instance_create<b_settings>(g, mid + row_gap, row);
    // Only a speedrun gets this fourth button, 130 beyond the settings, at mid + 380.
    if (g.game_mode == mode_speedrun)
        ui_instance_create<b_restart_speedrun>(g, mid + row_gap + 130, row);
}

void b_resume::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_play");
    key = vk::backspace;
}

void b_resume::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    sc_ui_clear(g, screen_pause);
    sc_ui_show(g, screen_control);
    sc_pause(g, false);
    sc_music_resume(g);
}

void b_resume::on_draw_gui()
{
    sc_draw_captioned_button(*this, "resume", 0.6);
}

void st_ui_pause::on_create()
{
    // Puts the reading one step off, so it happens after creation and not inside it.
    timer[timer_read] = 1;
}

void st_ui_pause::on_timer(int n)
{
    if (n != timer_read)
        return;
    Game& g = game();
    const ChallengeEntry* c = sc_challenge_entry(g);
    // Without a table entry, or in a mode other than arena and speedrun, `read` stays false and
    // the sticker draws nothing.
    if (!c || (g.game_mode != mode_arena && g.game_mode != mode_speedrun))
        return;
    read = true;
    if (g.game_mode == mode_speedrun) {
        medal_time.assign(c->medal_time.begin(), c->medal_time.end());
        // The blank texts only hold the places of the rows that print a time; the entry added
        // after them makes the last row, which has none.
        medal_text.assign(medal_time.size(), "");
        medal_text.emplace_back("<any>");
        best_time = stored_best_time(g);
        return;
    }
    for (const std::string& bot : c->bot)
        if (const auto* entry = g.ds_bot.find(bot))
            bot_skin.push_back(g.sprites.find(entry->skin));
}

void st_ui_pause::on_draw_gui()
{
    if (!active || !read)
        return;
    Game& g = game();
    const double left = x - 260, right = x + 180, top = y - 120;
    draw_heading(g, left, top);
    if (g.game_mode == mode_speedrun) {
        draw_best_time(g, *this, left, top + 130);
        draw_medals(g, *this, right, top);
        return;
    }
    sc_draw_frag(g, right, top + 40, 1.25);
    draw_bots(g, *this, left, top + 200);
}

void st_ui_pause::describe(ValueMap& fields) const
{
    // Here -1 means that no time is stored, and `best_text` then carries the dots the screen
    // shows.
    fields["best_time"] = best_time ? *best_time : -1.0;
    fields["best_text"] = best_time ? std::string() : std::string("...");
    fields["medals"] = static_cast<double>(medal_text.size());
    fields["bots"] = static_cast<double>(bot_skin.size());
    std::string last = medal_text.empty() ? std::string() : medal_text.back();
    fields["medal_last"] = last;
}

} // namespace qx3
