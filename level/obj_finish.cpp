/*
 * Takes the finish from closed to taken by way of its timers and the hero's touch. Creation arms
 * the choice of a partner, and the open timer, which is not armed in here, sets `win`. A touch
 * after that calls sc_finish and arms the last timer, which swaps the finish for the freed
 * partner. While it is closed, a touch only refills a countdown that the drawing turns into a
 * fading panel.
 */
#include "level/obj_finish.h"

#include "core/create.h"
#include "level/controller_game.h"
#include "level/finish.h"
#include "presentation/animation.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "ui/hud.h"
#include "world/actor.h"

#include <algorithm>

namespace qx3 {
namespace {

// The partner: the hero's own choice when it names a hero, else a hero of the other gender.
std::string partner_key(Game& g)
{
    const ActorTable& t = g.ds_actor;
    const ActorEntry* hero = t.find(t.current);
    if (hero && t.has(hero->finish))
        return hero->finish;
    // When the current hero has no entry, the partner is sought among the female ones.
    const int other = hero && hero->gender == gender_female ? gender_male : gender_female;
    std::vector<std::string> others;
    for (const std::string& key : t.name_list)
        if (t.entries.at(key).gender == other)
            others.push_back(key);
    // The empty key makes choose_partner() return early, so `setup` stays false and the frame is
    // drawn empty.
    if (others.empty())
        return {};
    return others[static_cast<size_t>(g.random.irange(0, static_cast<int>(others.size()) - 1))];
}

} // namespace

void obj_finish::on_create()
{
    win = false;
    setup = false;
    sc_anim_jelly_set(game(), ds_anim_jelly, 0.1, 0.01);
    // A derived finish may set its own sprite before calling this, and that one is kept.
    if (sprite == no_sprite)
        sprite = game().sprites.find("s_obj_finish");
    timer[timer_finish_partner] = 1;
}

void obj_finish::on_timer(int n)
{
    if (n == timer_finish_partner)
        choose_partner();
    else if (n == timer_finish_open)
        open();
    else if (n == timer_finish_taken)
        take();
}

// The partner is drawn at a hero's height, a female partner a little smaller.
void obj_finish::choose_partner()
{
    Game& g = game();
    const std::string key = partner_key(g);
    if (key.empty())
        return;
    const ActorEntry& partner = g.ds_actor.entries.at(key);
    hero_id = key;
    hero_skin = partner.skin;
    const SpriteId skin = g.sprites.find(hero_skin);
    // The scale brings any skin to the common height: at a visual height of 96 a skin 128 high
    // gets 0.75, or 0.675 for a female partner. A skin that isn't found gets a plain 1.
    const double height = skin == no_sprite ? g.ds_setting.actor_visual : sc_sh(g, skin);
    hero_skin_scale = g.ds_setting.actor_visual / height;
    if (partner.gender == gender_female)
        hero_skin_scale *= 0.9;
    setup = true;
}

void obj_finish::open()
{
    win = true;
    particle_finish_arrow_create(game(), x, y - arrow_height());
}

void obj_finish::take()
{
    Game& g = game();
    // The partner is made from this finish's place and look, so this comes before the destroy.
    particle_actor_finish_create(g, x, partner_y(), hero_id, hero_skin, hero_skin_scale);
    particle_finish_arrow_destroy(g);
    g.destroy(*this);
}

double obj_finish::arrow_height() const
{
    return (sprite == no_sprite ? 0 : sprite_info().height) + 48;
}

double obj_finish::partner_y() const
{
    return y - 16;
}

// Like every level object, it stands still while the world is paused, its timers too.
void obj_finish::on_begin_step()
{
    timers_held = game().pause;
}

void obj_finish::on_step()
{
    if (!game().pause)
        sc_anim_jelly(ds_anim_jelly);
    // Once the finish is open or the level won, the panel goes at once instead of fading.
    if (win || game().win)
        _message_timer = 0;
    else
        count_down(_message_timer);
}

std::vector<Kind> obj_finish::collision_kinds() const
{
    return {kind_of<actor>()};
}

void obj_finish::on_collision(Instance& /*other*/, Kind /*with*/)
{
    Game& g = game();
    if (g.win)
        return;
    if (win) {
        sc_finish(g);
        timer[timer_finish_taken] = 1;
        return;
    }
    // Each touch refills the countdown, so the lock sounds on the first touch and stays quiet
    // until the hero has been away long enough for it to run out.
    if (_message_timer == 0)
        sc_sound(g, {"snd_lock_1"});
    // Twice the fade length, so the panel first holds at full strength: from 60, alpha is capped
    // at 1 down to 30, then falls, being 0.5 at 15.
    _message_timer = 2 * message_timer;
}

void obj_finish::on_draw()
{
    Game& g = game();
    Draw& d = g.draw;
    if (sprite == no_sprite)
        return;
    // Width is multiplied and height divided by the same factor, so the finish narrows as it
    // stretches.
    const double q = ds_anim_jelly.scale;
    d.sprite(sprite, 0, x, y, xscale * q, yscale / q, angle);
    // Drawn between the sprite's frames 0 and 1, the partner stands inside the frame.
    const SpriteId partner = setup ? g.sprites.find(hero_skin) : no_sprite;
    if (partner != no_sprite)
        d.sprite(partner, 0, x, y, hero_skin_scale * q, hero_skin_scale / q, angle);
    d.sprite(sprite, 1, x, y, xscale * q, yscale / q, angle);
    if (_message_timer == 0 || g.game_mode == mode_intro)
        return;
    const double alpha = std::min(1.0, _message_timer / static_cast<double>(message_timer));
    const double top = y - sprite_info().height;
    d.color = c_white;
    d.alpha = alpha;
    d.rect(x - 64, top - 40, x + 64, top + 8);
    d.alpha = 1;
    sc_draw_finish_count(g, x, top - 16, alpha);
}

} // namespace qx3
