/*
 * Carries a pickup from touch to disappearance or regrowth. A collision has sc_collision_item
 * apply the effect for its item_type; on true, use_up clears active and starts timer 1, whose
 * handler plays the taking effect and then destroys the pickup or resets its two counters. From
 * there grow_back counts them up step by step, while on_draw reads _anim_reload to choose between
 * ghost and growing picture. Weapon pickups add a timer that fixes their weapon one step after
 * creation; the other kinds here only fill in type, name, amount or scale.
 */
#include "combat/obj_item.h"

#include "assets/fonts.h"
#include "combat/creature.h"
#include "combat/skills.h"
#include "combat/weapon.h"
#include "core/game.h"
#include "core/locale.h"
#include "core/weapon_table.h"
#include "presentation/animation.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/gadgets.h"
#include "world/loose_body.h"
#include "world/obj_wall.h"
#include "world/room_bounds.h"

#include <algorithm>

namespace qx3 {
namespace {

// Must differ from item_timer_taken (1), which the base on_timer handles.
constexpr int timer_settle = 0;
constexpr double ghost_scale = 0.1, text_rise = 96, text_scale = 0.65, text_angle = 5;

// A pickup's picture is named after its kind: `s_item_health` for `obj_item_health`.
std::string picture_of(Kind kind)
{
    constexpr std::string_view prefix = "obj_item_";
    const std::string& name = kind.name();
    return name.starts_with(prefix) ? "s_item_" + name.substr(prefix.size()) : "s_" + name;
}

bool list_has(const std::vector<std::string>& list, const std::string& key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

void respawn_art_add(Game& g, const std::string& art)
{
    if (!list_has(g.ds_respawn.art, art))
        g.ds_respawn.art.push_back(art);
}

// An empty or unknown name ranks 0, so having no jetpack compares as the lowest rank.
int art_rank(const Game& g, const std::string& art)
{
    const ArtEntry* entry = art.empty() ? nullptr : g.ds_art.find(art);
    return entry ? entry->rank : 0;
}

bool take_health(obj_item& item, Entity& toucher)
{
    if (toucher._health >= toucher.health_max)
        return false;
    // Only what fits is gained and shown: at 95 of 100, a pickup of 20 gives 5. At full health the
    // function has already refused, and the pickup stays.
    const double gain = std::min(item.item_count, toucher.health_max - toucher._health);
    toucher._health += gain;
    if (toucher.particle_damage)
        toucher._particle_health += gain;
    return true;
}

bool take_shield(obj_item& item, Entity& toucher)
{
    if (toucher._shield >= toucher.shield_max)
        return false;
    toucher._shield = std::min(toucher.shield_max, toucher._shield + item.item_count);
    return true;
}

void take_money(obj_item& item, Entity& toucher)
{
    Game& g = item.game();
    const double power = toucher.is<actor>() ? toucher.as<actor>().money_power : 1;
    // Rounded once, so the balance and the earned total grow by the same whole number: 3 coins at
    // power 1.5 make 4.5, counted as 5.
    const int c = static_cast<int>(std::lround(item.item_count * power));
    sc_money_add(g, item.money_type, c);
    if (MoneyRecord* money = sc_money_ds(g, item.money_type))
        money->earn += c;
}

// A better jetpack replaces the one the hero regains at respawn; an equal or worse one
// refills his own.
void take_jetpack(obj_item& item, Entity& toucher)
{
    if (!toucher.is<actor>())
        return;
    Game& g = item.game();
    JetpackRecord& jetpack = toucher.as<actor>().ds_jetpack;
    if (art_rank(g, item.item_name) <= art_rank(g, jetpack.name)) {
        jetpack.charge = jetpack.charge_def;
        return;
    }
    // In the arena the list is left alone, since sc_crash_actor clears it at the hero's death.
    // Elsewhere the old name is erased before sc_art_select runs, because jetpack refers to the
    // hero's live record.
    if (g.game_mode != mode_arena) {
        std::erase(g.ds_respawn.art, jetpack.name);
        respawn_art_add(g, item.item_name);
    }
    sc_art_select(toucher, item.item_name);
}

} // namespace

// False leaves the pickup lying there, which happens for a full toucher with health or shield. The
// other types return true whatever came of them, so a weapon that sc_weapon_decide turns down is
// used up too.
bool sc_collision_item(obj_item& item, Entity& toucher)
{
    // The range tests must come before item_collision is indexed; a pickup with no type set is
    // never taken.
    if (!item.active || item.item_type < 0 || item.item_type >= item_types ||
        !toucher.item_collision[item.item_type])
        return false;
    switch (item.item_type) {
    case item_weapon:
        if (sc_weapon_decide(toucher, item.item_name))
            sc_weapon_param(toucher, item.item_name);
        break;
    case item_money:
        take_money(item, toucher);
        break;
    case item_health:
        if (!take_health(item, toucher))
            return false;
        break;
    case item_shield:
        if (!take_shield(item, toucher))
            return false;
        break;
    case item_jetpack:
        take_jetpack(item, toucher);
        break;
    case item_art:
        respawn_art_add(item.game(), item.item_name);
        sc_art_select(toucher, item.item_name);
        break;
    }
    return true;
}

void obj_item::place(const ValueReader& values)
{
    values.read("_static", _static);
    values.read("respawn", respawn);
    values.read("text", text);
}

void obj_item::on_create()
{
    Game& g = game();
    // A sprite chosen before creation is kept.
    if (sprite == no_sprite)
        sprite = g.sprites.find(picture_of(kind()));
    frame_speed = 0;
    sc_param_movings(*this, kind_other);
    sc_param_damage(*this, kind_pursuit);
    sc_param_health(*this, 100, 0, 0, 0);
    sc_particle_damage(*this, false);
    target_self = target_item;
    sc_anim_item_set(g, anim_item, 16, 1);
    anim_angle = g.random.irange(-15, 15);
}

// Placed inside a static wall, it is moved out sideways to the nearer side of the wall's
// centre, 1 px clear.
void obj_item::on_room_start()
{
    Instance* wall = world().in_rect(box(), kind_of<obj_wall_static>(), id());
    if (!wall)
        return;
    // With a wall from 100 to 163 the centre is 131.5. A pickup at x 140 whose box starts at 120
    // moves right by 163 + 1 - 120 = 44, putting its left edge at 164.
    const Box w = wall->box(), b = box();
    if ((w.left + w.right) / 2 < x)
        x += w.right + 1 - b.left;
    else
        x -= b.right + 1 - w.left;
}

void obj_item::on_timer(int n)
{
    if (n != item_timer_taken)
        return;
    // Runs before the destroy and the counter reset, while the pickup still has its look and
    // place.
    taken_effect();
    if (!respawn) {
        world().destroy(*this);
        return;
    }
    // Both counters at zero make it a ghost; target_self stays off target_item until grow_back
    // finishes.
    _reload = 0;
    _anim_reload = 0;
    target_self = target_none;
}

void obj_item::taken_effect()
{
    Game& g = game();
    if (!sound.empty())
        sc_sound(g, {sound[g.random.irange(0, static_cast<int>(sound.size()) - 1)]}, this);
    if (effect_copy) {
        // on_draw passes its own scale and tilt, so these fields are set here for the copy that
        // effect_create makes.
        xscale = yscale = anim_scale;
        angle = anim_angle;
        effect_create(*this, "particle_item");
    } else if (item_particle != no_particle_type) {
        g.particles.emit(g.prt.prt_sys_bullet, item_particle, x, y, 1);
    }
}

void obj_item::on_step()
{
    item_step();
}

void obj_item::item_step()
{
    if (respawn)
        grow_back();
    if (!_static)
        sc_phisics_other(*this);
    // This can end the pickup, hence the alive test before the portals.
    sc_moving_room_outside(*this, kind_ground, infinite);
    if (!alive())
        return;
    sc_portal_math(*this);
}

// After a taking, _reload climbs to 600 and only then _anim_reload to 60; the pickup can be taken
// again on the step that reaches 60. Both start at their maximum, so an untouched pickup passes
// straight through.
void obj_item::grow_back()
{
    if (_reload < reload) {
        ++_reload;
        return;
    }
    if (_anim_reload >= anim_reload)
        return;
    if (++_anim_reload == anim_reload) {
        active = true;
        target_self = target_item;
    }
}

std::vector<Kind> obj_item::collision_kinds() const
{
    return {kind_of<actor>(), kind_of<creature>()};
}

void obj_item::on_collision(Instance& other, Kind /*with*/)
{
    if (other.is<Entity>() && sc_collision_item(*this, other.as<Entity>()))
        use_up();
}

void obj_item::use_up()
{
    // Cleared at once, not when the timer fires, so a second toucher in the meantime gets nothing.
    active = false;
    timer[item_timer_taken] = 1;
}

void obj_item::on_draw()
{
    Draw& d = world().draw;
    // Called before the live test, so it runs even when nothing is drawn.
    const double bob = sc_anim_item(anim_item);
    if (!d.live() || sprite == no_sprite)
        return;
    // The cast avoids integer division: 30 of 60 gives half size. Up to ghost_scale the pickup
    // shows at full size and half opacity, and above it solid at the growing size.
    const double s = static_cast<double>(_anim_reload) / anim_reload * anim_scale;
    if (s > ghost_scale)
        d.sprite(sprite, frame, x, y + bob, s, s, anim_angle, c_white, 1);
    else
        d.sprite(sprite, frame, x, y + bob, 1, 1, anim_angle, c_white, 0.5);
    draw_text(bob);
}

void obj_item::draw_text(double bob)
{
    if (text.empty())
        return;
    Game& g = game();
    Draw& d = world().draw;
    // Without a translation the text itself is drawn, in font_2.
    const std::optional<std::string> translated = sc_locale(g, text);
    d.font = translated ? sc_locale_font(g, font_2) : font_2;
    d.color = c_white;
    d.halign = align_center;
    d.valign = align_middle;
    d.text(x, y - text_rise + bob, translated.value_or(text), text_scale, text_scale, text_angle);
}

void obj_item::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["item_type"] = static_cast<double>(item_type);
    fields["item_name"] = item_name;
    fields["item_count"] = item_count;
    fields["active"] = active ? 1.0 : 0.0;
    fields["_reload"] = static_cast<double>(_reload);
    fields["_anim_reload"] = static_cast<double>(_anim_reload);
}

void obj_item_weapon_random::on_create()
{
    obj_item::on_create();
    item_type = item_weapon;
    item_name = "random";
    sound = {"snd_item_5_weapon"};
    // The choice waits a step because derived kinds write item_name after this on_create returns.
    timer[timer_settle] = 1;
}

void obj_item_weapon_random::on_timer(int n)
{
    if (n == timer_settle)
        settle_weapon();
    else
        obj_item::on_timer(n);
}

// A random pickup draws any player weapon but the arena challenge's own; one left without a
// weapon (an arena without pickup weapons) goes.
void obj_item_weapon_random::settle_weapon()
{
    Game& g = game();
    if (item_name == "random") {
        const ChallengeEntry* challenge =
            g.game_mode == mode_arena ? sc_challenge_entry(g) : nullptr;
        // Empty outside a challenge, which then excludes no weapon.
        const std::string own = challenge ? challenge->weapon : std::string();
        std::vector<std::string> candidates;
        for (const std::string& key : g.ds_weapon.name_list)
            if (key != own && g.ds_weapon.find(key)->player)
                candidates.push_back(key);
        g.random.shuffle(candidates);
        item_name = candidates.empty() ? std::string() : candidates.front();
    }
    const WeaponEntry* weapon = item_name.empty() ? nullptr : g.ds_weapon.find(item_name);
    if (!weapon) {
        world().destroy(*this);
        return;
    }
    // If the weapon's skin has no sprite, the picture set at creation stays.
    if (SpriteId skin = g.sprites.find(weapon->skin); skin != no_sprite)
        sprite = skin;
}

void obj_item_weapon_drop::on_create()
{
    obj_item_weapon_random::on_create();
    Game& g = game();
    std::vector<std::string> strong;
    for (const std::string& key : g.ds_weapon.name_list)
        if (const WeaponEntry* w = g.ds_weapon.find(key); w->player && w->rank >= 2)
            strong.push_back(key);
    g.random.shuffle(strong);
    // Replaces the "random" set by the base with a player weapon of rank 2 or more. If there is
    // none, "random" stays and settle_weapon draws from all ranks.
    item_name = strong.empty() ? std::string("random") : strong.front();
}

void obj_item_health::on_create()
{
    obj_item::on_create();
    item_type = item_health;
    item_count = 20;
}

void obj_item_shield::on_create()
{
    obj_item::on_create();
    item_type = item_shield;
    item_count = 10;
}

void obj_item_jetpack::on_create()
{
    obj_item::on_create();
    item_type = item_jetpack;
    item_name = "jetpack_1";
}

void obj_item_jetpack_big::on_create()
{
    obj_item_jetpack::on_create();
    // Must follow the base call, which sets jetpack_1.
    item_name = "jetpack_2";
}

void obj_item_double_jump::on_create()
{
    obj_item::on_create();
    item_type = item_art;
    item_name = "double_jump";
    // Applies to the solid picture and the taking effect; a ghost is drawn at scale 1.
    anim_scale = 0.8;
}

void obj_item_quad_damage::on_create()
{
    obj_item::on_create();
    item_type = item_art;
    item_name = "quad_damage";
    anim_scale = 0.8;
}

} // namespace qx3
