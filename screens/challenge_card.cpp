/*
 * Sets up and draws one card of the challenge list and reports it when it becomes the selected
 * one. Creation arms two timers: the first fills the card from the challenge table by name_id, the
 * second works out its lock. From then on on_step watches for the card becoming selected and arms
 * announce, which makes it the current challenge and passes its mode and lock to the play button
 * and the button row. Drawing divides by picture mode and by challenge type, and its parts share
 * one scale p, so that their sizes and places change together.
 */
#include "screens/challenge_card.h"

#include "core/challenge_progress.h"
#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "presentation/animation.h"
#include "screens/button_look.h"
#include "screens/challenge_buttons.h"
#include "screens/link_buttons.h"
#include "screens/play_button.h"
#include "ui/hud.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {

namespace {

constexpr double faded = 0.3;
// A card further than this beyond either side of the screen is not drawn.
constexpr double draw_reach = 480;
// The count has to exceed this before the gun changes, so a full turn lasts 31 drawn frames:
// counts 1 to 30 pass, and 31 resets to 0.
constexpr int carousel_steps = 30;
constexpr double bot_height = 144;

// Shares its name with the card's vector of guns: in the helpers here the bare name means this
// function, inside b_challenge's methods it means the member.
SpriteId weapon_skin(const Game& g, const std::string& key)
{
    const WeaponEntry* w = g.ds_weapon.find(key);
    return w ? g.sprites.find(w->skin) : no_sprite;
}

// The first gun, then the pickups': one named gun, two that stand for any, a list, or none.
void set_up_guns(b_challenge& c, const ChallengeEntry& e)
{
    const Game& g = c.game();
    c.weapon_skin = {weapon_skin(g, e.weapon)};
    // Only a list holding exactly this one word counts as random; beside other keys the word is
    // looked up like a weapon's key.
    if (e.weapon_item == std::vector<std::string>{"random"}) {
        c.weapon_skin.push_back(weapon_skin(g, "blaster_3"));
        c.weapon_skin.push_back(weapon_skin(g, "blaster_2"));
        c.weapon_anim_random = true;
        return;
    }
    for (const std::string& key : e.weapon_item)
        c.weapon_skin.push_back(weapon_skin(g, key));
}

void set_up_bots(b_challenge& c, const ChallengeEntry& e)
{
    const Game& g = c.game();
    for (const std::string& key : e.bot) {
        const BotEntry* b = list_has(g.ds_bot.name_list, key) ? g.ds_bot.find(key) : nullptr;
        // An unknown bot still takes a place in the list, so draw_bots leaves a gap for it and the
        // others keep their positions.
        c.bot_skin.push_back(b ? g.sprites.find(b->skin) : no_sprite);
    }
}

// Selected, dimmed to 0.6 of its value when not selected, grey at 0.3 when locked.
std::array<Color, 3> card_tints(Color c)
{
    // The order matches the indices used in draw_body. A colour of value 200 gives values 200, 120
    // and 60, and the zero saturation turns the last one grey.
    const double h = color_get_hue(c), s = color_get_saturation(c), v = color_get_value(c);
    return {c, make_color_hsv(h, s, v * 0.6), make_color_hsv(h, 0, v * 0.3)};
}

void draw_picture(Game& g, std::string_view name, double frame, double x, double y, double scale,
                  double angle = 0, double alpha = 1)
{
    g.draw.sprite(g.sprites.find(name), frame, x, y, scale, scale, angle, c_white, alpha);
}

} // namespace

b_challenge* sc_challenge_selected(Game& g)
{
    for (b_challenge* c : g.all<b_challenge>())
        if (c->select && c->ui_type == screen_mode_challenge)
            return c;
    return nullptr;
}

void b_challenge::on_create()
{
    button::on_create();
    Game& g = game();
    sc_button_look(*this, "s_b_challenge");
    locked = true;
    skin_angle = g.random.irange(-3, 3);
    // Different starting counts keep the cards from all changing their guns on the same frame.
    weapon_anim_timer = g.random.irange(0, carousel_steps);
    sc_anim_select_set(ds_anim_select);
    timer[timer_card_setup] = 1;
    timer[timer_card_unlock] = 2;
}

// The selected card announces itself once each time it is shown selected.
void b_challenge::on_step()
{
    button::on_step();
    const bool chosen = active && select && !name_id.empty();
    if (chosen && !check)
        timer[timer_card_announce] = 1;
    // Falling back to false when the card is deselected or inactive is what permits the next
    // announcement. The unlock button clears it too, so that the card announces itself again with
    // its new lock.
    check = chosen;
    if (!depth_base_)
        return;
    // The smaller depth lies in front: a base of 10 becomes 9 while the card is selected. Until
    // set_up has stored the base, the depth is left alone.
    const double want = chosen ? *depth_base_ - 1 : *depth_base_;
    if (depth != want)
        depth = want;
}

void b_challenge::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_card_setup)
        set_up();
    else if (n == timer_card_unlock)
        locked = !sc_challenge_unlock_param(game(), index);
    else if (n == timer_card_announce)
        announce();
}

void b_challenge::set_up()
{
    Game& g = game();
    // Stored before the lookup, so even a card whose key the table lacks takes part in the depth
    // change; its other fields then keep their defaults.
    depth_base_ = depth;
    const auto it = g.ds_challenge.entries.find(name_id);
    if (it == g.ds_challenge.entries.end())
        return;
    const ChallengeEntry& e = it->second;
    type_id = e.type;
    skin = e.preview.empty() ? no_sprite : g.sprites.find(e.preview);
    hardcore = e.hardcore;
    if (type_id == mode_arena) {
        set_up_guns(*this, e);
        set_up_bots(*this, e);
    } else {
        medal_time = e.medal_time;
        best_time = sc_best_time(g, name_id);
    }
    medal = sc_challenge_medal(g, index);
    // Only the first reward of a list is shown; an empty list gives an amount of 0 and the type
    // money_gold.
    reward = e.reward.empty() ? 0 : e.reward.front();
    reward_type = e.reward_type.empty() ? money_gold : e.reward_type.front();
    const Color tint = type_id == mode_arena ? g.random.choose<Color>({10909236, 10916916})
                                             : g.random.choose<Color>({4404390, 3428774});
    color = card_tints(tint);
}

void b_challenge::announce()
{
    Game& g = game();
    g.ds_challenge.current = index;
    for (b_play* play : g.all<b_play>()) {
        // Play buttons of other screens keep their own mode and lock.
        if (play->ui_type != screen_mode_challenge)
            continue;
        play->mode = type_id;
        play->locked = locked;
    }
    for (b_leader* leader : g.all<b_leader>())
        if (leader->ui_type == screen_mode_challenge)
            leader->timer[1] = 1;
    sc_challenge_row_place(g, locked);
}

void b_challenge::on_draw_gui()
{
    // On a screen 1280 wide, a card is drawn while its x lies from -480 to 1760.
    if (!active || x < -draw_reach || x > game().sW + draw_reach)
        return;
    // The preview setting is common to the whole list, but a card without a picture stays on its
    // details.
    const bool picture_mode = game().ds_setting.challenge_preview && skin != no_sprite;
    const double p = select ? 0.9 * sc_anim_select(ds_anim_select) : 0.7;
    draw_body(picture_mode, p);
    draw_badges(picture_mode, p);
    if (type_id == mode_arena)
        draw_guns(picture_mode, p);
    if (!picture_mode && type_id == mode_arena)
        draw_bots(p);
    if (!picture_mode && type_id == mode_speedrun)
        draw_times(p);
    if (locked)
        draw_picture(game(), "s_ui_lock", 0, x, y, 0.75 * p);
}

void b_challenge::draw_body(bool picture_mode, double p)
{
    Draw& d = world().draw;
    const SpriteId body = picture_mode ? skin : sprite;
    const double s = picture_mode ? 0.7 * p : p;
    if (!select)
        d.silhouette(body, 0, x + 8, y + 8, s, s, skin_angle, c_black, 0.35);
    if (picture_mode) {
        d.sprite(body, 0, x, y, s, s, skin_angle);
        // The picture is drawn untinted, so its lock is shown by a black shape laid over it; the
        // plain body uses the locked tint instead.
        if (locked)
            d.silhouette(body, 0, x, y, s, s, skin_angle, c_black, 0.7);
        return;
    }
    // The lock is tested first, so a locked card stays grey even when it is selected.
    d.sprite(body, 0, x, y, s, s, skin_angle, color[locked ? 2 : select ? 0 : 1]);
}

// The medal, the number, the difficulty and the reward.
void b_challenge::draw_badges(bool picture_mode, double p)
{
    Game& g = game();
    const double fade = locked ? faded : 1;
    const double mx = x - 130 * p, my = y - (picture_mode ? 215 : 190) * p;
    const double ms = (picture_mode ? 0.5 : 0.65) * p;
    if (medal == medal_first)
        draw_picture(g, "s_ui_medal_effect", 0, mx, my, ms, 0, picture_mode ? 1 : fade);
    draw_picture(g, "s_ui_medal", medal, mx, my, ms, 10, medal == medal_none ? 0.7 : 1);
    sc_draw_text(g, std::to_string(index), x + 140 * p, y - 200 * p,
                 {.scale = 0.6 * p, .halign = align_right});
    if (picture_mode)
        return;
    // The difficulty marks run to the right from -70 in steps of 36: a hardcore of 3 puts them at
    // -70, -34 and 2, each times p.
    if (select)
        for (int i = 0; i < hardcore; ++i)
            draw_picture(g, "s_ui_kill", 0, x + (-70 + 36 * i) * p, y - 196 * p, 0.5 * p);
    sc_locale_draw_text(g, "reward", x, y + 150 * p, {.scale = 0.4 * p, .alpha = fade});
    sc_draw_money(g, reward, reward_type, x, y + 192 * p, {.scale = 0.6 * p, .alpha = fade});
}

// The guns one after another, a new tilt with each; random pickups as black shapes with "?".
void b_challenge::draw_guns(bool picture_mode, double p)
{
    if (weapon_skin.empty())
        return;
    Game& g = game();
    // The count advances while drawing, so the guns stand still on a card that is out of reach.
    // With a single gun the test stops before counting, and the first tilt stays.
    if (weapon_skin.size() > 1 && ++weapon_anim_timer > carousel_steps) {
        weapon_anim_timer = 0;
        weapon_anim_index = (weapon_anim_index + 1) % static_cast<int>(weapon_skin.size());
        // The tilt depends on the card and the gun and lies from 0 to 36 degrees: card 2 turning
        // to gun 1 gets (34 + 23) % 37 = 20.
        weapon_anim_angle = (index * 17 + weapon_anim_index * 23) % 37;
    }
    const double fade = locked ? faded : 1;
    const double gy = y + (picture_mode ? -150 : -80) * p, s = (picture_mode ? 0.6 : 1) * p;
    if (!picture_mode)
        sc_locale_draw_text(g, "guns", x, y - 140 * p, {.scale = 0.4 * p, .alpha = fade});
    const SpriteId gun = weapon_skin[static_cast<size_t>(weapon_anim_index)];
    // Index 0 is the challenge's named first gun, so it is drawn in full even when the pickups are
    // random.
    if (weapon_anim_random && weapon_anim_index > 0) {
        g.draw.silhouette(gun, 0, x, gy, s, s, weapon_anim_angle, c_black, fade);
        sc_draw_text(g, "?", x, gy, {.scale = 0.7 * p, .alpha = fade});
        return;
    }
    g.draw.sprite(gun, 0, x, gy, s, s, weapon_anim_angle, c_white, fade);
}

void b_challenge::draw_bots(double p)
{
    const size_t n = bot_skin.size();
    const double size = n > 1 ? 0.75 : 1, gap = 72 * p;
    // Half the row's length is taken off so that it centres on the card: three bots at p = 1 stand
    // at -72, 0 and 72 from x.
    double bx = x - gap * static_cast<double>(n - 1) / 2;
    for (SpriteId bot : bot_skin) {
        if (bot != no_sprite) {
            // Dividing by the sprite's own height brings the bots to one height whatever their
            // pictures: 144 * p for a lone bot, 108 * p for each of several. The lower bound of 1
            // prevents a division by zero.
            const double s = size * p * bot_height / std::max(1, sc_sh(game(), bot));
            world().draw.sprite(bot, 0, bx, y + 40 * p, s, s, -10, c_white, locked ? faded : 1);
        }
        bx += gap;
    }
}

// The best time, or "...", then each medal with its time, the last for any time.
void b_challenge::draw_times(double p)
{
    Game& g = game();
    const double fade = locked ? faded : 1;
    const TextStyle small{.scale = 0.4 * p, .alpha = fade};
    sc_locale_draw_text(g, "best time", x, y - 150 * p, small);
    const TextStyle big{.scale = 0.7 * p, .alpha = fade};
    // Saved times are whole hundredths, so 1234 is shown as 12.34; the medal times below are
    // already in seconds and are not divided.
    if (best_time)
        sc_draw_text_2dec(g, *best_time / 100.0, x + 20 * p, y - 105 * p, big);
    else
        sc_draw_text(g, "...", x, y - 105 * p, big);
    for (int row = 0; row < 3; ++row) {
        const double ry = y + (-30 + 55 * row) * p;
        draw_picture(g, "s_ui_medal", row, x - 70 * p, ry, 0.4 * p, 0, fade);
        const TextStyle t{.scale = 0.5 * p, .alpha = fade};
        // The third row takes no time from the list, and a list with fewer than two times lets the
        // rows it cannot fill show "<any>" as well.
        if (row < static_cast<int>(medal_time.size()) && row < 2)
            sc_draw_text_2dec(g, medal_time[static_cast<size_t>(row)], x + 40 * p, ry, t);
        else
            sc_draw_text(g, "<any>", x + 40 * p, ry, t);
    }
}

void b_challenge::describe(ValueMap& fields) const
{
    fields["name_id"] = name_id;
    fields["index"] = static_cast<double>(index);
    fields["locked"] = locked ? 1.0 : 0.0;
    fields["medal"] = static_cast<double>(medal);
    fields["type_id"] = static_cast<double>(type_id);
    fields["best_time"] = best_time ? *best_time / 100.0 : static_cast<double>(none);
    fields["check"] = check ? 1.0 : 0.0;
}

} // namespace qx3
