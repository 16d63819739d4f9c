/*
 * Animates the hero figure, its name label and the gun and skill cards of the shops. The figure
 * hops on a timer; when its hero changes, it writes the new name into the labels of its screen and
 * sets their leap timer, which lifts them to fall and bounce. The cards watch their own selection
 * and pass their key to the buy button when it begins.
 */
#include "screens/shop_items.h"

#include "core/game.h"
#include "core/locale.h"
#include "presentation/animation.h"
#include "presentation/particles.h"
#include "presentation/sound.h"
#include "screens/buy_button.h"
#include "ui/hud.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {

namespace {

constexpr int timer_hop = 0, timer_leap = 0;
constexpr double shadow_reach = 192, aura_rise = 48, aura_reach = 12;

// A shown card with a key points the buy button at itself once each time it is selected.
void offer_when_selected(button& card)
{
    // check holds the last step's answer, so the call is made on the step the card becomes chosen.
    // Hiding or deselecting the card clears it, and the next selection offers the card again.
    const bool chosen = card.active && card.select && !card.name_id.empty();
    if (chosen && !card.check)
        sc_buy_param_call(card.game(), card.name_id);
    card.check = chosen;
}

// What every shop card starts as: no click sound, no motion along a path, no mask of its own,
// the card back as its picture.
void card_create(button& card)
{
    // The qualified name keeps the call from being virtual. A plain card.on_create() would run the
    // card's own override, which calls this function, without end.
    card.button::on_create();
    card.sound.clear();
    card.path_speed = 0;
    card.mask = no_sprite;
    card.sprite = card.game().sprites.find("s_art_bg");
}

} // namespace

void st_ui_hero::on_create()
{
    sc_anim_equip_set(ds_anim_equip);
    timer[timer_hop] = 30;
}

void st_ui_hero::on_timer(int n)
{
    if (n != timer_hop)
        return;
    Game& g = game();
    // Still in the air: look again next step, so that a hop starts from the ground.
    if (!_bottom) {
        timer[timer_hop] = 1;
        return;
    }
    if (g.random.irange(0, 100) > 40) {
        // Up is negative. This sets the speed alone, from half to all of jump_speed; on_step does
        // the moving and clears _bottom.
        vy = -g.random.range(0.5, 1) * jump_speed;
        _frame = g.random.irange(1, 3);
    }
    timer[timer_hop] = g.random.irange(1, jump_timer);
}

void st_ui_hero::on_step()
{
    if (!active)
        return;
    const double before = vy;
    if (!_bottom || vy != 0)
        vy += _gravity;
    // Landing: the next place would be at or below ystart while not rising, so the figure is put
    // exactly on it. At ystart 480, y 475 and vy 8 give 483, which becomes 480. The last condition
    // leaves out a figure already at rest, which needs no landing.
    if (y + vy >= ystart && vy >= 0 && !(_bottom && before == 0 && vy == 0)) {
        if (!_bottom)
            sc_sound(game(),
                     {"snd_walk_1", "snd_walk_2", "snd_walk_3", "snd_walk_4", "snd_walk_5"});
        _bottom = true;
        _frame = 0;
        y = ystart;
        vy = 0;
    } else if (vy != 0) {
        y += vy;
        _bottom = false;
    }
    if (shown_ != name_id) {
        shown_ = name_id;
        sc_anim_equip_max(ds_anim_equip);
    }
    Game& g = game();
    const ActorEntry* hero = g.ds_actor.find(name_id);
    // An unknown hero still moves, but has no aura and no name to pass on.
    if (!hero)
        return;
    if (hero->aura)
        emit_at_rate(g, aura_count, 1, g.prt.prt_aura[1], g.prt.prt_sys_aura, x, y - aura_rise,
                     aura_reach, *hero->aura);
    // Matching ui_type leaves the labels of other screens as they are, and comparing names sets
    // the leap timer once a change.
    for (st_ui_hero_name* label : game().all<st_ui_hero_name>())
        if (label->ui_type == ui_type && label->name != hero->name) {
            label->name = hero->name;
            label->timer[timer_leap] = 1;
        }
}

void st_ui_hero::on_draw_gui()
{
    Game& g = game();
    const ActorEntry* hero = g.ds_actor.find(name_id);
    if (!active || !hero)
        return;
    Draw& d = g.draw;
    // 0 on the ground and 1 from 192 up. At 96 up it is 0.5 and the shadow is half its size: 32 to
    // either side, 4 up and down.
    const double rise = std::clamp((ystart - y) / shadow_reach, 0.0, 1.0);
    d.color = c_black;
    d.alpha = 0.3;
    d.ellipse(x - 64 * (1 - rise), ystart - 8 * (1 - rise), x + 64 * (1 - rise),
              ystart + 8 * (1 - rise));
    d.alpha = 1;
    d.color = c_white;
    if (hero->aura)
        g.particles.draw(g.prt.prt_sys_aura, d);
    if (!figure_only)
        draw_extras(*hero);
    const double size = figure_only || hero->gender == gender_female ? 0.9 : 1;
    d.sprite(g.sprites.find(hero->skin), _frame, x, y, size, size);
}

// The equip badge over the equipped hero and his own skills to his left.
void st_ui_hero::draw_extras(const ActorEntry& hero)
{
    Game& g = game();
    if (name_id == g.ds_actor.current) {
        const auto [s, a] = sc_anim_equip(ds_anim_equip);
        g.draw.sprite(g.sprites.find("s_ui_equip"), 0, x, y - 200, s / 2, s / 2, 0, c_white,
                      a * 0.7);
    }
    // The skills run outwards from 240 left of the figure, each 64 further and 4 lower: the third
    // is at x - 368, ystart + 8.
    double ax = x - 240, ay = ystart;
    for (const std::string& art : hero.art) {
        sc_draw_art(*this, art, ax, ay, 0.5);
        ax -= 64;
        ay += 4;
    }
}

void st_ui_hero::describe(ValueMap& fields) const
{
    fields["name_id"] = name_id;
    fields["_frame"] = static_cast<double>(_frame);
}

void st_ui_hero_name::on_create()
{
    angle = game().random.irange(-12, 12);
}

void st_ui_hero_name::on_timer(int n)
{
    // A falling label ignores the leap; one at rest or on its way up is put at the top at once and
    // drops from there.
    if (n != timer_leap || vy > 0)
        return;
    y = ystart - jump;
    vy = 0;
    angle = game().random.irange(-static_cast<int>(angle_add), static_cast<int>(angle_add));
}

void st_ui_hero_name::on_step()
{
    // Passing ystart turns the fall round and scales it by bounce: with a bounce of 0.5, a speed
    // of 8 becomes -4. A rebound slower than one step's gravity is stopped, as the next step would
    // turn it straight back into a fall and sound again.
    if (y > ystart) {
        vy *= -bounce;
        y = ystart;
        sc_sound(game(), {"snd_bounce_1"});
        if (std::abs(vy) < _gravity)
            vy = 0;
    } else if (y < ystart || vy != 0) {
        vy += _gravity;
        y += vy;
    }
}

void st_ui_hero_name::on_draw_gui()
{
    if (active)
        sc_draw_text(world(), name, x, y, {.scale = scale, .angle = angle});
}

void st_ui_hero_name::describe(ValueMap& fields) const
{
    fields["name"] = name;
}

void b_weapon::on_create()
{
    card_create(*this);
    Game& g = game();
    angle = g.random.irange(45, 75);
    x_add = g.random.choose({-16, 0, 16}) - 48;
    y_add = g.random.choose({-16, 0, 16}) + 48;
    skin_back = g.random.irange(0, 3);
    sc_anim_select_set(ds_anim_select);
    sc_anim_equip_set(ds_anim_equip);
}

void b_weapon::on_step()
{
    button::on_step();
    offer_when_selected(*this);
}

void b_weapon::on_draw_gui()
{
    if (!active)
        return;
    sc_draw_weapon_ui(*this, {.x_add = x_add,
                              .y_add = y_add,
                              .skin_back = skin_back,
                              .select = &ds_anim_select,
                              .equip = &ds_anim_equip});
}

void b_skill::on_create()
{
    card_create(*this);
    Game& g = game();
    x_add = g.random.choose({-8, 0, 8});
    y_add = g.random.choose({-8, 0, 8});
    sc_anim_select_set(ds_anim_select);
}

void b_skill::on_step()
{
    button::on_step();
    offer_when_selected(*this);
}

void b_skill::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    // The offsets and sizes below all go by this scale, so the text and the lock swell with the
    // picture of the selected card.
    const double s = select ? 0.9 * sc_anim_select(ds_anim_select) : 0.7;
    const double ax = x + x_add, ay = y + y_add;
    sc_draw_art(*this, name_id, ax, ay, s);
    const ArtEntry* art = g.ds_art.find(name_id);
    if (select && art)
        sc_locale_draw_text(g, art->about, ax, ay + 92 * s, {.scale = 0.45 * s, .angle = 7});
    if (!g.ds_art.owns(name_id))
        g.draw.sprite(g.sprites.find("s_ui_lock"), 0, ax + 40 * s, ay - 40 * s, 0.8 * s, 0.8 * s,
                      -5);
}

} // namespace qx3
