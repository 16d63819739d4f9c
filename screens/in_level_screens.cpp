/*
 * Builds and draws the pictures that pass over the playing screen while a level runs, and
 * registers the functions that open the start, pause and weapon screens. The pictures are made
 * through one helper that tags them for the playing screen and sets whether they run at once. From
 * then on each keeps its own frame count and returns early while inactive, so the count halts with
 * it. The hint band and the banner count in their draw events, the fight picture in its step
 * event.
 */
#include "screens/in_level_screens.h"

#include "core/codes.h"
#include "core/controller_total.h"
#include "core/create.h"
#include "core/game.h"
#include "core/level_screens.h"
#include "core/locale.h"
#include "core/locale_table.h"
#include "core/screen_codes.h"
#include "engine/kind.h"
#include "presentation/sound.h"
#include "screens/pause_screen.h"
#include "screens/start_screen.h"
#include "screens/weapon_chooser.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {
namespace {

// The initializer's call does the work; nothing here reads the flag itself.
[[maybe_unused]] const bool registered = register_level_screens(
    {.start = sc_start_screen_open, .pause = sc_ui_pause, .weapon = sc_ui_weapon});

constexpr const char* bounce_sound = "snd_bounce_1";
constexpr double band_height = 240, band_alpha = 0.75;
constexpr double hint_y = 56, control_y = 176, control_scale = 0.5;
constexpr double hold_x = -120, tap_x = 40, third_x = 200;

// Without a controller no screen counts as shown, so the answer is false.
bool playing_shown(const Game& g)
{
    const controller_total* total = g.first<controller_total>();
    return total && total->ui_type == screen_control;
}

// Adds a picture to the playing screen, switched on at once when that screen is shown.
template <class T> T& on_playing_screen(Game& g, double x, double y)
{
    // The caller may be halfway through building another screen, so its tag is put back after the
    // creation; otherwise its later elements would be tagged for the playing screen.
    const int building = g.ui_tag;
    g.ui_tag = screen_control;
    T& pic = ui_instance_create<T>(g, x, y);
    g.ui_tag = building;
    pic.active = playing_shown(g);
    return pic;
}

// Both ends of a span count: {1, 29} holds for 1 and for 29, but not for 30.
bool within(int n, std::initializer_list<std::pair<int, int>> spans)
{
    return std::ranges::any_of(spans, [n](auto s) { return n >= s.first && n <= s.second; });
}

// The lesson's two lines, both in the language when both are translated, else both in English.
void draw_lesson(Game& g, const LessonText& lesson, double x, double y)
{
    const auto first = sc_locale(g, lesson.first), second = sc_locale(g, lesson.second);
    const bool translated = first && second;
    const std::string text = translated
                                 ? *first + ".#" + *second
                                 : std::string(lesson.first) + ".#" + std::string(lesson.second);
    sc_draw_text(
        g, text, x, y,
        {.scale = 0.4, .angle = 3, .font = translated ? sc_locale_font(g, font_2) : font_2});
}

// A control picture with its number over it: "1" to hold, "2" and "3" to tap.
void draw_control(Game& g, bool jump_pic, bool mirrored, double x, double y, const char* label)
{
    const SpriteId pic = g.sprites.find(jump_pic ? "s_control_jump" : "s_control_move");
    const double s = jump_pic ? control_scale * 0.8 : control_scale;
    g.draw.sprite(pic, 0, x, y, mirrored ? -s : s, s);
    sc_draw_text(g, label, x, y - 56, {.scale = 0.5, .font = font_2});
}

// Compares for equality, so a moment sounds once in each round of a count that moves by one per
// draw.
void bounce_at(Game& g, int n, std::initializer_list<int> moments)
{
    if (std::ranges::find(moments, n) != moments.end())
        sc_sound(g, {bounce_sound});
}

} // namespace

st_ui_study& st_ui_study_create(Game& g, int lesson)
{
    auto& band = on_playing_screen<st_ui_study>(g, 0, 0);
    // Keeps index - 2, which on_draw_gui uses to pick the lesson's text, within 0 to 3: lesson 1
    // becomes 2, lesson 9 becomes 5.
    band.index = std::clamp(lesson, 2, 5);
    band.active = true;
    return band;
}

void st_ui_study::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    g.draw.rect_colors(0, 0, g.sW, band_height, c_black, c_black, 0x202020, 0x202020, band_alpha);
    // Lessons 2 and 3 count from -60 to 150 and start over, a round of 211 draws; lesson 4 turns
    // back after 120, a round of 181.
    ++jump;
    if ((index <= 3 && jump > 150) || (index == 4 && jump > 120))
        jump = -60;
    const double mid = g.sW / 2.0;
    draw_lesson(g, lesson_text[index - 2], mid, hint_y);
    if (index == 5)
        return;
    // The setting swaps the two pictures: with climb_hold_direction the move control is held and
    // jump is tapped, otherwise jump is held and move tapped. Lesson 4 holds jump under either
    // setting.
    const bool by_direction = g.ds_setting.control_cfg == climb_hold_direction;
    // The held control enters at -29 and the plus at -14, ahead of the first tap at 1; both then
    // stay until the count wraps.
    if (jump > -30) {
        draw_control(g, index == 4 || !by_direction, index == 2, mid + hold_x, control_y, "1");
        if (jump > -15)
            sc_draw_text(g, "+", mid + (hold_x + tap_x) / 2, control_y, {.font = font_2});
    }
    bounce_at(g, jump, {-29});
    // The two directions take turns: "2" from 1 to 29, "3" from 31 to 59, "2" again from 61 and
    // "3" from 91, each with its sound on the first frame.
    if (index == 4) {
        if (within(jump, {{1, 29}, {61, 89}}))
            draw_control(g, false, false, mid + tap_x, control_y, "2");
        if (within(jump, {{31, 59}, {91, 119}}))
            draw_control(g, false, true, mid + third_x, control_y, "3");
        bounce_at(g, jump, {1, 31, 61, 91});
        return;
    }
    if (within(jump, {{1, 29}, {61, 89}, {121, 149}}))
        draw_control(g, by_direction, index == 2, mid + tap_x, control_y, "2");
    bounce_at(g, jump, {1, 61, 121});
}

void st_ui_study::describe(ValueMap& fields) const
{
    fields["index"] = static_cast<double>(index);
    fields["jump"] = static_cast<double>(jump);
}

st_ui_welcome& st_ui_welcome_create(Game& g)
{
    const double x = g.sW / 2.0 + g.random.irange(-48, 48), y = 96.0 + g.random.irange(-16, 16);
    return on_playing_screen<st_ui_welcome>(g, x, y);
}

void st_ui_welcome::on_create()
{
    angle = game().random.range(-10, 10);
    alpha = 0;
}

void st_ui_welcome::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    // Losing 0.2 a draw from 5, the scale settles at 1 after about 20 draws, while alpha takes
    // about 40 to fill. The fade out begins once 180 draws have passed.
    scale = std::max(1.0, scale - scale_add);
    alpha = destroy < destroy_timer ? std::min(1.0, alpha + alpha_add) : alpha - alpha_add;
    ++destroy;
    // Tested after the change above: alpha starts at 0, so a test before it would destroy the
    // banner on its first draw.
    if (alpha <= 0) {
        g.destroy(*this);
        return;
    }
    sc_locale_draw_text(
        g, text, x, y,
        {.scale = 0.8 * scale, .angle = angle, .alpha = alpha * alpha, .font = font_2});
}

void st_ui_welcome::describe(ValueMap& fields) const
{
    fields["scale"] = scale;
    fields["destroy"] = static_cast<double>(destroy);
}

void st_ui_fight_pic_create(Game& g, double x, double y)
{
    on_playing_screen<st_ui_fight_pic>(g, x, y);
}

void st_ui_fight_pic::on_create()
{
    st_ui_pic::on_create();
    Game& g = game();
    sprite = g.sprites.find("s_ui_fight");
    sound = "snd_fight";
    scale = 0.7;
    angle = g.random.range(-10, 10);
    sc_depth_behind(*this, -1);
}

void st_ui_fight_pic::on_step()
{
    if (!active)
        return;
    // The first 120 active steps leave alpha alone. After them it loses 0.075 a step, so a fully
    // opaque picture is gone in 14 steps.
    if (++destroy <= destroy_timer)
        return;
    entrance.alpha -= 3 * 0.025;
    if (entrance.alpha <= 0)
        game().destroy(*this);
}

void st_ui_fight_pic::describe(ValueMap& fields) const
{
    fields["destroy"] = static_cast<double>(destroy);
    fields["alpha"] = entrance.alpha;
}

} // namespace qx3
