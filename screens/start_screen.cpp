/*
 * Runs the skill roll before a stage and starts the level when play is pressed. A new st_ui_start
 * arms its start timer; that event fills both slots with shuffled candidates and turns the buttons
 * off, on_step cycles the names, and the end event stops the roll and turns the buttons on. The
 * candidates are a show: what the slots hold afterwards is read from g.ds_art.slot_list. The
 * re-roll button takes the payment, has that list made anew and arms the same start timer.
 */
#include "screens/start_screen.h"

#include "combat/skills.h"
#include "core/create.h"
#include "core/game.h"
#include "core/locale.h"
#include "core/money.h"
#include "core/screen_codes.h"
#include "level/stage_start.h"
#include "presentation/sound.h"
#include "screens/button_look.h"
#include "screens/shop.h"
#include "ui/generic_stickers.h"
#include "ui/hud.h"
#include "ui/screen.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr double veil_alpha = 0.8;
constexpr double slot_gap = 160, backdrop_alpha = 0.33;
constexpr double about_drop = 84, about_side = 64;
constexpr double corner = 96;
// The key every slot may always show: owned by everyone, of the empty class.
constexpr const char* empty_art = "empty";

int art_class(const Game& g, const std::string& key)
{
    if (key == empty_art)
        return art_empty;
    const ArtEntry* e = g.ds_art.find(key);
    // An unknown key gets none, which the slots' class lists do not name, so add_of_class drops
    // it.
    return e ? e->art_class : none;
}

void add_of_class(const Game& g, StartSlot& slot, const std::vector<std::string>& keys)
{
    // Repeats are kept: a skill that is both owned and the hero's own is listed twice and comes up
    // twice in a cycle.
    for (const std::string& key : keys)
        if (std::ranges::find(slot._class_list, art_class(g, key)) != slot._class_list.end())
            slot._name_list.push_back(key);
}

// Every owned skill of the slot's classes, the hero's own, and in stage 1 the stage's offers.
void fill_slot(Game& g, StartSlot& slot)
{
    // A re-roll fills the same slot again, so the last roll's names must go first.
    slot._name_list.clear();
    add_of_class(g, slot, g.ds_art.unlock_list);
    // Both slots accept the empty class, so a filled slot has at least this one name.
    add_of_class(g, slot, {empty_art});
    if (const ActorEntry* hero = g.ds_actor.find(g.ds_actor.current))
        add_of_class(g, slot, hero->art);
    if (g.ds_stage.current == 1)
        if (const StageEntry* first = g.ds_stage.find(1))
            add_of_class(g, slot, first->art);
    // Shuffled after all the sources are in, so that owned, hero and stage skills mix.
    g.random.shuffle(slot._name_list);
    slot._name_index = 0;
}

// The play, re-roll and skill shop buttons answer only while no roll runs.
void start_buttons_switch(Game& g, bool on)
{
    // The screen code is checked because the skill shop's button may stand on other screens too.
    for (button* b : g.all<button>())
        if (b->ui_type == screen_start &&
            (b->is<b_start>() || b->is<b_art_restart>() || b->is<b_shop_skill>()))
            sc_button_switch(*b, on);
}

void draw_about(Game& g, const std::string& art, double x, double y, double scale, bool below)
{
    const ArtEntry* e = g.ds_art.find(art);
    if (!e || e->about.empty())
        return;
    // The distance and the text follow the icon: at scale 0.8 the text stands 67.2 from the icon's
    // middle at size 0.4.
    const double dy = about_drop * scale;
    sc_locale_draw_text(g, e->about, below ? x + about_side : x - about_side,
                        below ? y + dy : y - dy,
                        {.scale = scale / 2,
                         .halign = below ? align_right : align_left,
                         .font = sc_locale_font(g, font_2)});
}

} // namespace

void sc_ui_start(Game& g)
{
    g.ui_tag = screen_start;
    auto& veil = ui_instance_create<st_ui_color>(g, 0, 0);
    veil.color = c_black;
    veil.alpha = veil_alpha;
    ui_instance_create<st_ui_start>(g, g.sW / 2.0, g.sH / 2.0);
    ui_instance_create<b_start>(g, g.sW - corner - 64, g.sH - corner);
    ui_instance_create<b_art_restart>(g, g.sW / 2.0 + 2 * slot_gap, g.sH / 2.0);
    ui_instance_create<b_shop_skill>(g, corner + 64, g.sH - corner);
}

void sc_start_screen_open(Game& g)
{
    // Clearing first removes an earlier start screen along with the rest; showing comes last, when
    // the elements exist.
    sc_ui_clear(g, screen_all);
    sc_ui_start(g);
    sc_ui_show(g, screen_start);
}

void st_ui_start::on_create()
{
    // The first slot takes no art_skill candidates; the second takes all four classes.
    slot[0]._class_list = {art_passive, art_ability, art_empty};
    slot[1]._class_list = {art_skill, art_ability, art_passive, art_empty};
    timer[timer_roll_start] = 1;
}

void st_ui_start::on_step()
{
    if (!active)
        return;
    Game& g = game();
    // With no roll running the icons grow from 0.5 by 0.03 a step and reach 0.8 after about ten
    // steps.
    if (!slot_anim) {
        icon_scale = std::min(slot_scale_max, icon_scale + slot_scale_add);
        return;
    }
    const SoundId spin = g.audio.sounds.find("snd_slot_2");
    // The spin sound is started again whenever it has run out, which keeps it going for the whole
    // roll.
    if (!g.audio.playing(spin))
        sc_sound(g, {"snd_slot_2"});
    // The names change on every fourth step, about 22 times in a roll of 90 steps.
    if (++roll_step % slot_timer_add != 0)
        return;
    // An empty list is skipped, as the remainder by its size would divide by zero.
    for (StartSlot& s : slot)
        if (!s._name_list.empty())
            s._name_index = (s._name_index + 1) % s._name_list.size();
}

void st_ui_start::on_timer(int n)
{
    Game& g = game();
    if (n == timer_roll_start) {
        // Filling at the start of the roll and not at creation lets a re-roll include skills
        // unlocked since the last one.
        for (StartSlot& s : slot)
            fill_slot(g, s);
        start_buttons_switch(g, false);
        sc_sound(g, {"snd_slot_1"});
        slot_anim = true;
        roll_step = 0;
        // Back to the small size, so the icons grow again when this roll ends.
        icon_scale = slot_scale;
        timer[timer_roll_end] = slot_timer;
    } else if (n == timer_roll_end) {
        slot_anim = false;
        if (active)
            start_buttons_switch(g, true);
    } else if (n == timer_skill_bought) {
        // While the screen is hidden the timer arms itself again every step, so the bought skill
        // is handled once the screen is back.
        if (active)
            sc_art_slot(g, cmd_set);
        else
            timer[timer_skill_bought] = 1;
    }
}

const std::string* st_ui_start::shown_art(const Game& g, std::size_t i) const
{
    // After the roll the stage's own slot is shown. If that list is shorter than the slots, the
    // last candidate stays; null comes back when there is none either. The pointer leads into one
    // of these lists, so it must not be kept past a change to them.
    if (!slot_anim && i < g.ds_art.slot_list.size())
        return &g.ds_art.slot_list[i];
    const StartSlot& s = slot[i];
    return s._name_list.empty() ? nullptr : &s._name_list[s._name_index];
}

void st_ui_start::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    const SpriteId back = g.sprites.find("s_art_bg");
    for (std::size_t i = 0; i < slot.size(); ++i) {
        // The two slots stand 80 to the left and 80 to the right of x.
        const double sx = x + (static_cast<double>(i) - 0.5) * slot_gap;
        g.draw.sprite(back, 0, sx, y, icon_scale, icon_scale, 0, c_white, backdrop_alpha);
        const std::string* shown = shown_art(g, i);
        if (!shown)
            continue;
        sc_draw_art(*this, *shown, sx, y, icon_scale);
        // The description waits for the roll to end, as it would change with every name. The first
        // slot's goes below its icon and the second's above, so the two do not share a line.
        if (!slot_anim)
            draw_about(g, *shown, sx, y, icon_scale, i == 0);
    }
}

void st_ui_start::describe(ValueMap& fields) const
{
    fields["slot_anim"] = slot_anim ? 1.0 : 0.0;
    fields["candidates"] = static_cast<double>(slot[0]._name_list.size());
}

void b_start::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_play");
    key = vk::enter;
    sound = "snd_click_2_shoot";
}

void b_start::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press)
        sc_start(game());
}

void b_start::on_draw_gui()
{
    sc_draw_captioned_button(*this, "play", 0.8);
}

void b_art_restart::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_art_restart");
    key = vk::rcontrol;
}

void b_art_restart::on_step()
{
    button::on_step();
    if (!active)
        return;
    Game& g = game();
    const Price& price = g.ds_cost.art_restart;
    // Worked out anew every step, as the money can change while the screen is open.
    locked = sc_money_get(g, price.type) < price.amount;
}

// The gold is paid at once and the roll starts a while later; both buttons stay off from
// the payment, so a second press cannot pay again for a roll it would then lose.
void b_art_restart::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    const Price& price = g.ds_cost.art_restart;
    if (n == timer_button_press) {
        // The balance is checked again at the press, and a player who is short pays nothing and
        // starts no roll.
        if (sc_money_get(g, price.type) < price.amount)
            return;
        sc_money_add(g, price.type, -price.amount);
        sc_money_save(g);
        // Frame 1 marks the wait between the payment and the roll; the re-roll event sets it back.
        frame = 1;
        sc_sound(g, {"snd_slot_1"});
        sc_sound(g, {"snd_money_1"});
        // The buttons go off here and not just at the roll's start, which is 30 steps away. They
        // come on again when the roll ends.
        start_buttons_switch(g, false);
        timer[timer_reroll] = reroll_delay;
    } else if (n == timer_reroll) {
        // The new result is settled before the roll is armed, so the animation has no part in
        // choosing it.
        sc_art_slot_list(g);
        for (st_ui_start* s : g.all<st_ui_start>())
            s->timer[timer_roll_start] = 1;
        frame = 0;
    }
}

void b_art_restart::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    g.draw.sprite(sprite, frame, x, y, xscale, yscale, 0, c_white, alpha);
    const Price& price = g.ds_cost.art_restart;
    const double top = y - 96;
    sc_draw_money(g, price.amount, price.type, x - 24, top,
                  {.scale = 0.6, .icon_frame = locked ? 1.0 : 0.0});
    sc_draw_text(g, "/ " + sc_text_form_3dec(sc_money_get(g, price.type)), x + 40, top,
                 {.scale = 0.4, .halign = align_left});
}

} // namespace qx3
