/*
 * Shows the result of a completed level and leads on from it. sc_ui_finish places the sticker and
 * the buttons; one frame later the sticker copies the result from the level's controller and adds
 * the medal, and a found secret follows at frame 30. What is drawn depends on the game mode: times
 * for the speedrun, a counter for the others. b_next fades out, passes the ad pause and calls
 * go_on, which stores the progress and picks the next room.
 */
#include "screens/finish_screen.h"

#include "combat/skills.h"
#include "core/challenge_progress.h"
#include "core/challenge_table.h"
#include "core/controller_total.h"
#include "core/create.h"
#include "core/game.h"
#include "core/locale.h"
#include "core/save_progress.h"
#include "core/screen_codes.h"
#include "level/controller_game.h"
#include "level/mode_start.h"
#include "presentation/blood_marks.h"
#include "presentation/sound.h"
#include "screens/button_look.h"
#include "screens/level_buttons.h"
#include "screens/link_buttons.h"
#include "ui/controller_flash.h"
#include "ui/generic_stickers.h"
#include "ui/hud.h"
#include "ui/text.h"

#include <string>

namespace qx3 {
namespace {

constexpr int timer_setup = 0, timer_secret = 1;
constexpr int setup_delay = 1, secret_delay = 30;
constexpr double row_lift = 100, button_gap = 220, restart_gap = 360;
// The top row: the counters and the speedrun's three columns; the medal left of them.
constexpr double top = 96, column = 210, medal_left = 360, medal_top = 170;
constexpr double secret_inset = 130, secret_top = 140, secret_scale = 2.5, secret_caption = 96;
constexpr double badge_inset = 150, badge_lift = 140, badge_scale = 0.9, badge_tilt = 10;
constexpr int badge_frame = 4;
constexpr double medal_size = 1.6, medal_draw = 0.8, medal_tilt = 15;

// The two modes that give a medal and a single reward; the stage shows its collected gold and
// crystals instead.
bool challenge(const Game& g)
{
    return g.game_mode == mode_arena || g.game_mode == mode_speedrun;
}

// The mode is checked too, since the level number of a challenge could equal the boss's.
bool boss_level(const Game& g)
{
    return g.game_mode == mode_stage && g.level == g.ds_stage.level;
}

void read_result(st_ui_finish& self, const controller_game& c)
{
    self.medal = c.medal;
    self.reward = c.reward;
    self.reward_type = c.reward_type;
    // Outside the speedrun best_time and record keep their defaults, and draw_times, their reader
    // on the screen, is not called.
    if (self.game().game_mode != mode_speedrun)
        return;
    self.best_time = c.best_time;
    self.record = c.record;
}

void medal_create(st_ui_finish& self)
{
    Game& g = self.game();
    if (self.medal == medal_first)
        sc_sound(g, {"snd_medal_1"});
    // Made with instance_create after the screen was built, so its screen code and active state
    // are set by hand; the secret's two stickers need the same.
    auto& m = instance_create<st_ui_medal>(g, g.sW / 2.0 - medal_left, medal_top);
    m.frame = self.medal;
    m.ui_type = screen_finish;
    m.active = self.active;
}

// The found secret's picture at the top right, and "secret" under it.
void secret_create(st_ui_finish& self)
{
    Game& g = self.game();
    const double x = g.sW - secret_inset;
    auto& pic = instance_create<st_ui_pic>(g, x, secret_top);
    pic.sprite = g.sprites.find("s_obj_secret_skin");
    pic.frame = g.ds_secret.current;
    pic.scale = secret_scale;
    pic.angle = g.random.irange(-15, 0);
    pic.sound = "snd_item_1_hrum";
    auto& caption = instance_create<st_ui_text_sticker>(g, x, secret_top + secret_caption);
    caption.text = "secret";
    caption.font = font_2;
    caption.scale = 0.7;
    caption.angle = -7;
    for (sticker* s : {static_cast<sticker*>(&pic), static_cast<sticker*>(&caption)}) {
        s->ui_type = screen_finish;
        s->active = self.active;
    }
}

// A heading over its value, both centred on x.
void heading(Game& g, const char* key, double x, double y)
{
    sc_locale_draw_text(g, key, x, y, {.scale = 0.45, .angle = -3});
}

// The level's name on a card in the hero's blood colour, at the bottom left.
void draw_badge(Game& g, double x, double y)
{
    // The current hero may have no entry in the table; the card is then white.
    const ActorEntry* hero = g.ds_actor.find(g.ds_actor.current);
    g.draw.sprite(g.sprites.find("s_art_bg"), badge_frame, x, y, badge_scale, badge_scale,
                  badge_tilt, hero ? hero->blood : c_white);
    if (boss_level(g)) {
        sc_locale_draw_text(g, "boss", x, y, {.scale = 0.6, .angle = badge_tilt});
        return;
    }
    // A stage is numbered by its level, a challenge by its place in the challenge list, under
    // "arena" or "level".
    const int number = g.game_mode == mode_stage ? g.level : g.ds_challenge.current;
    sc_locale_draw_text(g, g.game_mode == mode_arena ? "arena" : "level", x, y - 28,
                        {.scale = 0.45, .angle = badge_tilt});
    sc_draw_text(g, std::to_string(number), x, y + 28,
                 {.scale = 0.8, .angle = badge_tilt, .font = font_2});
}

void draw_times(Game& g, const st_ui_finish& self, double mid)
{
    const TextStyle value{.scale = 0.6, .font = font_2};
    const double below = top + 56;
    heading(g, "time", mid - column, top);
    // Dividing by 100.0 rather than 100 keeps the fraction: 1234 hundredths are written as 12.34.
    sc_draw_text_2dec(g, sc_time_hundredths(g.speedrun_steps, g._fps) / 100.0, mid - column + 20,
                      below, value);
    heading(g, "best", mid, top);
    // A new record puts the "new" picture, in the frame of the medal won, where the old best time
    // would stand.
    if (self.record)
        g.draw.sprite(g.sprites.find("s_ui_new"), self.medal, mid, below);
    else
        sc_draw_text_2dec(g, self.best_time, mid + 20, below, value);
    heading(g, "attempt", mid + column, top);
    sc_draw_text(g, std::to_string(g.attempt), mid + column, below, value);
}

void draw_counter(Game& g, double mid)
{
    if (g.game_mode == mode_stage)
        sc_draw_kill(g, mid, top, {}, true);
    else if (g.game_mode == mode_intro)
        sc_draw_kill_intro(g, mid, top, 1, g.kill);
    else if (g.game_mode == mode_arena)
        sc_draw_frag(g, mid, top, 1.25);
}

// The intro matches neither branch, so it shows no money at all.
void draw_money(Game& g, const st_ui_finish& self, double mid, double y)
{
    if (challenge(g)) {
        heading(g, "reward", mid, y);
        sc_draw_money(g, self.reward, self.reward_type, mid - 16, y + 56, {.scale = 0.6});
    } else if (g.game_mode == mode_stage) {
        heading(g, "collected", mid, y);
        sc_draw_money(g, g.ds_money.gold.earn, money_gold, mid - 110, y + 56, {.scale = 0.6});
        sc_draw_money(g, g.ds_money.crystal.earn, money_crystal, mid + 70, y + 56, {.scale = 0.6});
    }
}

// The level's leftovers go, its progress moves on and the menu or the next speedrun opens.
void go_on(Game& g)
{
    sc_mark(g, cmd_clear);
    // Asked before the progress moves on, because sc_next_screen compares the level just finished
    // with the stage's boss level. The menu's controller reads ui_type when its room opens and
    // shows that screen.
    if (auto* total = g.first<controller_total>())
        total->ui_type = sc_next_screen(g);
    if (g.game_mode == mode_stage)
        sc_art_slot(g, cmd_clear);
    // Kept to tell whether sc_save_progress_next really moved to another challenge.
    const int before = g.ds_challenge.current;
    sc_save_progress_next(g);
    g.ds_secret.current = none;
    g.attempt = 0;
    sc_mark_ini_clear(g);
    // The last challenge stays current: a speedrun there is not started again and again.
    const ChallengeEntry* next = sc_challenge_entry(g);
    // A speedrun at place 4 followed by one at 5 starts at once; if 5 is an arena, or there is no
    // entry, the menu opens on the challenge screen.
    if (g.game_mode == mode_speedrun && g.ds_challenge.current != before && next &&
        next->type == mode_speedrun) {
        sc_game_mode_start(g, mode_speedrun);
        return;
    }
    g.room_goto("room_menu");
}

} // namespace

void sc_ui_finish(Game& g)
{
    g.ui_tag = screen_finish;
    const double mid = g.sW / 2.0, row = g.sH - row_lift;
    ui_instance_create<st_ui_finish>(g, mid, g.sH / 2.0);
    ui_instance_create<b_next>(g, mid, row);
    // From left to right a speedrun has the leaderboard at -220, next at 0, share at 220 and the
    // restart at 360; the stage and the arena have next and share, and the intro has next alone.
    if (g.game_mode != mode_intro)
        ui_instance_create<b_share>(g, mid + button_gap, row);
    if (g.game_mode != mode_speedrun)
        return;
    ui_instance_create<b_restart_speedrun>(g, mid + restart_gap, row);
    ui_instance_create<b_leader>(g, mid - button_gap, row);
}

// A boss's stage goes to the completed-stage screen, another stage back to the stage list, and the
// intro falls to the default, the main menu.
int sc_next_screen(const Game& g)
{
    switch (g.game_mode) {
    case mode_stage:
        return boss_level(g) ? screen_complete_stage : screen_mode_stage;
    case mode_arena:
    case mode_speedrun:
        return screen_mode_challenge;
    default:
        return screen_main;
    }
}

void st_ui_finish::on_create()
{
    timer[timer_setup] = setup_delay;
    timer[timer_secret] = secret_delay;
}

void st_ui_finish::on_timer(int n)
{
    Game& g = game();
    if (n == timer_setup) {
        // Set even when there is no controller or no challenge, since on_draw_gui draws nothing
        // until it is true; the medal and reward then keep their defaults.
        setup = true;
        const controller_game* c = sc_controller_game(g);
        if (!challenge(g) || !c)
            return;
        read_result(*this, *c);
        medal_create(*this);
    } else if (n == timer_secret && g.ds_secret.current != none) {
        secret_create(*this);
    }
}

void st_ui_finish::on_draw_gui()
{
    if (!active || !setup)
        return;
    Game& g = game();
    const double mid = g.sW / 2.0;
    if (g.game_mode != mode_intro)
        draw_badge(g, badge_inset, g.sH - badge_lift);
    if (g.game_mode == mode_speedrun)
        draw_times(g, *this, mid);
    else
        draw_counter(g, mid);
    draw_money(g, *this, mid, y - 40);
}

void st_ui_finish::describe(ValueMap& fields) const
{
    fields["setup"] = setup ? 1.0 : 0.0;
    fields["medal"] = static_cast<double>(medal);
    fields["reward"] = static_cast<double>(reward);
    fields["best_time"] = best_time;
    fields["record"] = record ? 1.0 : 0.0;
}

void st_ui_medal::on_create()
{
    sprite = game().sprites.find("s_ui_medal");
    // The frame number says which medal it is, so it must not animate; medal_create sets it after
    // this runs.
    frame_speed = 0;
    angle = game().random.range(-medal_tilt, medal_tilt);
}

void st_ui_medal::on_draw_gui()
{
    if (!active)
        return;
    // Advanced while drawing and past the active check, so the entrance waits until the screen is
    // shown. At zoom 1 the medal is drawn at 1.6 * 0.8 = 1.28.
    entrance.advance();
    Game& g = game();
    const double s = medal_size * medal_draw * entrance.zoom;
    g.draw.sprite(sprite, frame, x, y, s, s, angle, c_white, entrance.alpha);
    if (static_cast<int>(frame) == medal_first)
        g.draw.sprite(g.sprites.find("s_ui_medal_effect"), 0, x, y, s, s, angle, c_white,
                      entrance.alpha);
}

void b_next::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_next");
    key = vk::enter;
}

// At full black an interstitial is forced: shown whenever one is ready.
void b_next::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_button_press) {
        sc_flash_on(*this, timer_fade_black);
    } else if (n == timer_fade_black) {
        // The counter is filled before the ad pause is asked for, as that is where it counts;
        // b_restart leaves it alone, so a restart forces no ad.
        g.ds_setting.ads.add = g.ds_setting.ads.add_max;
        sc_button_ad_pause(*this);
    } else if (n == timer_ad_pause) {
        go_on(g);
    }
}

void b_next::on_draw_gui()
{
    sc_draw_captioned_button(*this, "next", 0.7);
}

} // namespace qx3
