// The creature families: their creation chain, the tiers, the bots' and teammates' set-up
// from their entries, the walkers' and flyers' steps, their contacts and their drawing.
#include "combat/creature.h"

#include "combat/boss.h"
#include "combat/creature_behaviour.h"
#include "combat/damage.h"
#include "combat/shoot.h"
#include "combat/weapon.h"
#include "presentation/animation.h"
#include "presentation/effects.h"
#include "presentation/particles.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/gadgets.h"
#include "world/obj_wall.h"
#include "world/room_bounds.h"
#include "world/targeting.h"
#include "world/wall_collision.h"

#include <array>

namespace qx3 {
namespace {

constexpr Color blood_default = 12101348;
constexpr Color aura_armed = 8060927;

struct Tier {
    const char* colour;
    Color mark;
};

// Tiers 1 to 5 at places 0 to 4.
constexpr std::array<Tier, 5> tiers{Tier{"green", 11847778},
                                    {"yellow", 6468808},
                                    {"red", 7758536},
                                    {"violet", 13132468},
                                    {"black", 5329232}};

// `tier` has to be 1 to 5, as place `tier - 1` is read without a check: tier 3 reads place 2,
// which is `cfg3`. Tier 0 would wrap to a huge index, so enemy::on_create asks only when tier() is
// not zero.
double tier_health(const Game& g, int tier)
{
    const auto& h = g.ds_health.enemy;
    return std::array{h.cfg1, h.cfg2, h.cfg3, h.cfg4, h.cfg5}[static_cast<size_t>(tier - 1)];
}

double tier_damage(const Game& g, int tier)
{
    const auto& d = g.ds_damage.enemy;
    return std::array{d.cfg1, d.cfg2, d.cfg3, d.cfg4, d.cfg5}[static_cast<size_t>(tier - 1)];
}

// A skin's sprite; the plain square when its picture is missing.
SpriteId skin(Game& g, const std::string& name)
{
    return square_48(g, name, 24);
}

// creature_type must be set by now, or a walker's frames are not set for the new picture; the
// callers therefore run after creature::on_create.
void set_skin(creature& self, const std::string& name)
{
    self.sprite = skin(self.game(), name);
    if (self.creature_type == kind_ground)
        sc_anim_ground_frame_set(self);
}

void contact_damage(creature& self, double amount)
{
    self.damage = amount;
    self.damage_def = amount;
}

// A tier-5 fighter is armed in 25 of 101 cases, and then fights only with its gun.
void arm_tier_5(creature& self, std::string_view weapon)
{
    if (self.game().random.irange(0, 100) >= 25)
        return;
    sc_weapon_param(self, weapon);
    // This follows enemy::on_create, so the zero replaces the tier's or the speedrun damage. It
    // also lets an armed flyer stop and shoot, as holds_to_shoot asks for zero damage.
    contact_damage(self, 0);
    sc_particle_aura_set(self, {.color = aura_armed});
}

void walker_look(creature& self, int tier)
{
    const Tier& t = tiers[static_cast<size_t>(tier - 1)];
    const std::string colour = t.colour;
    if (tier == 5) {
        set_skin(self, "s_enemy_ground_1_black");
    } else {
        const int n = self.game().random.irange(1, 3);
        set_skin(self, "s_enemy_ground_" + std::to_string(n) + "_" + colour);
    }
    self.mark = t.mark;
}

void flyer_look(creature& self, int tier)
{
    const std::string colour = tiers[static_cast<size_t>(tier - 1)].colour;
    Random& r = self.game().random;
    std::string name = "s_enemy_fly_1_" + colour;
    // Below tier 5 about a third keep picture 1 and the other 0.67 is shared by pictures 2 and 3.
    // Tier 5 stops at the first test and draws no random number.
    if (tier < 5 && r.real(1) > 0.33)
        name = "s_enemy_fly_" + std::to_string(r.irange(2, 3)) + "_" + colour;
    set_skin(self, name);
}

// Every step of a bot or teammate before its set-up it is invisible.
void start_unset(creature& self)
{
    self.sprite = skin(self.game(), "s_mask_null");
    self.visible = false;
    self.name.clear();
    self.timer[timer_setup] = 1;
}

bool touches_any(const Instance& other, const std::vector<Kind>& kinds)
{
    for (Kind k : kinds)
        if (k && other.is(k))
            return true;
    return false;
}

// The physics of a walker rest after 4 still steps while nothing wakes it.
bool walker_awake(const creature& self)
{
    return self.speed() != 0 || self._jumper || (self._dinamic_zone && self._dinamic_active) ||
           self._status != status_sleep;
}

} // namespace

void creature::on_create()
{
    Game& g = game();
    // The key is cleared here, so whoever creates a bot or teammate has to assign it after
    // on_create and before timer_setup fires.
    name_id.clear();
    blend = c_white;
    blood = blood_default;
    mark.reset();
    skin_scale = 1;
    aura.reset();
    sc_param_damage(*this, kind_creature);
    sc_param_health(*this, 100, 0, 0, 0);
    sc_particle_damage(*this, true);
    drop_body = false;
    // The type must be settled before the sc_param_ calls below that take it. A kind in neither
    // family keeps its creature_type and a scale of 1.
    if (is<enemy_ground>() || is<friend_ground>()) {
        creature_type = kind_ground;
        skin_scale = g.random.range(0.8, 1);
    } else if (is<enemy_fly>() || is<friend_fly>()) {
        creature_type = kind_fly;
        skin_scale = g.random.range(1, 1.2);
    }
    sc_weapon_param(*this, unarmed);
    sc_param_movings(*this, creature_type);
    sc_param_visual(*this, creature_type);
    sc_param_logic(*this, creature_type);
}

void creature::on_step()
{
    Game& g = game();
    if (g.pause) {
        // Gives back the step the running timer loses, so a pause does not use up the walker's
        // intent. A negative value is left alone.
        if (creature_type == kind_ground && timer[timer_intent] >= 0)
            ++timer[timer_intent];
        return;
    }
    if (creature_type == kind_ground)
        walker_step();
    else if (creature_type == kind_fly)
        flyer_step();
}

void creature::walker_step()
{
    const double vspeed_before = vspeed;
    sc_collision_enemy(*this, cmd_tick);
    if (logic == "boss_4")
        sc_logic_enemy_boss_4(*this);
    else if (logic == "ground")
        sc_logic_enemy_ground(*this);
    // Comes after the logic, which sets `_intent`, and before the movement, which reads the
    // control flags made from it. With another `logic` value the last intent goes on being used.
    sc_control_enemy_ground(*this);
    sc_regeneration(*this);
    sc_shoot(*this);
    // Anything that wakes the walker refills the count. From 4, still steps leave 3, 2, 1 and 0,
    // so the block below runs in three of them and is skipped from the fourth on.
    if (walker_awake(*this))
        _collision_sleep = collision_sleep;
    else
        count_down(_collision_sleep);
    if (_collision_sleep != 0) {
        sc_moving_enemy_ground(*this);
        sc_collision_wall(*this);
        sc_moving_room_outside(*this, kind_ground, infinite);
        // Cleared after use, so whatever sets the two flags has to do so again for the next step
        // to keep the walker awake.
        _dinamic_zone = false;
        _dinamic_active = false;
    }
    if (!alive())
        return;
    sc_anim_ground_frame(*this);
    sc_anim_worm(*this, vspeed, vspeed_before);
    sc_portal_math(*this);
    sc_particle_damage_math(*this);
    sc_particle_aura(*this);
}

// Flyers have no control or wall stage here: sc_logic_enemy_fly both decides and changes the
// speed, and walls reach them through fly_contact.
void creature::flyer_step()
{
    sc_collision_enemy(*this, cmd_tick);
    sc_logic_enemy_fly(*this);
    sc_regeneration(*this);
    sc_shoot(*this);
    sc_anim_fly_frame(*this);
    sc_portal_math(*this);
    sc_moving_room_outside(*this, kind_fly, infinite);
    if (!alive())
        return;
    sc_particle_damage_math(*this);
    sc_particle_aura(*this);
}

std::vector<Kind> creature::collision_kinds() const
{
    std::vector<Kind> kinds;
    // Derived classes name their kinds in contact_kinds. Flyers append more to this list, and
    // those must be handled in their own on_collision, because the base one drops kinds outside
    // contact_kinds.
    for (Kind k : contact_kinds())
        if (k)
            kinds.push_back(k);
    return kinds;
}

void creature::on_collision(Instance& other, Kind /*with*/)
{
    if (game().pause || !other.is<Entity>() || !touches_any(other, contact_kinds()))
        return;
    sc_collision_enemy(*this, cmd_update, &other.as<Entity>());
}

void creature::on_draw()
{
    if (sprite == no_sprite)
        return;
    sc_shader_damage(*this);
    Draw& d = world().draw;
    if (creature_type == kind_fly) {
        // Width is multiplied and height divided by the same factor, so the drawn area stays the
        // same: 1.25 gives 1.25 times the width and 0.8 of the height.
        const double jelly = sc_anim_jelly(ds_anim_jelly);
        d.sprite(sprite, frame, x, y, skin_scale * jelly * frame_sign, skin_scale / jelly,
                 skin_angle, blend, alpha);
    } else {
        const double q = ds_anim_worm.scale;
        const double facing = ds_anim_frame.frame_sign;
        d.sprite(sprite, ds_anim_frame.frame_index, x, y + height / 2 - ds_anim_frame.run_jump,
                 skin_scale * q * facing, skin_scale / q, ds_anim_angle.angle, blend, alpha);
    }
    sc_draw_weapon(*this);
}

void creature::on_destroy()
{
    sc_particle_damage_math(*this);
}

void creature::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["creature_type"] = static_cast<double>(creature_type);
    fields["name_id"] = name_id;
}

void enemy::on_create()
{
    creature::on_create();
    Game& g = game();
    if (const int t = tier()) {
        sc_param_health(*this, tier_health(g, t), 0, 0, 0);
        contact_damage(*this, tier_damage(g, t));
    }
    if (is<boss_ground>() || is<boss_fly>())
        sc_boss_param(*this);
    // Last in this chain, so in speedrun mode one value replaces the tier's damage and any the
    // boss set-up gave.
    if (g.game_mode == mode_speedrun)
        contact_damage(*this, g.ds_damage.enemy.speedrun);
}

std::vector<Kind> enemy::contact_kinds() const
{
    return {kind_of<actor>(), kind_of<friend_creature>()};
}

void creature::on_timer(int n)
{
    if (n == timer_intent && creature_type == kind_ground)
        _intent = intent_none;
}

void enemy_ground::on_timer(int n)
{
    creature::on_timer(n);
    if (n != timer_setup)
        return;
    Game& g = game();
    // An unknown key ends the set-up: the timer is not started again here, so the creature stays
    // invisible with its defaults.
    const BotEntry* e = g.ds_bot.find(name_id);
    if (!e)
        return;
    visible = true;
    set_skin(*this, e->skin);
    // With `none`, walker_status never sends the bot to sleep, however far its target is and even
    // without one.
    sleep_timer = none;
    sc_weapon_param(*this, g.weapon_default);
    sc_param_health(*this, e->health, 0, 0, 0);
    drop_body = false;
    blood = e->blood;
    mark = e->blood;
    name = e->name;
    sc_particle_aura_set(*this, {.color = e->aura});
}

void enemy_fly::on_create()
{
    enemy::on_create();
    sc_param_body(*this, 96, 96);
}

std::vector<Kind> enemy_fly::collision_kinds() const
{
    auto kinds = enemy::collision_kinds();
    // Added so that fly_contact hears of its own side and of walls, neither of which is in
    // contact_kinds.
    kinds.push_back(kind_of<enemy_fly>());
    kinds.push_back(kind_of<obj_wall>());
    return kinds;
}

namespace {

// Flyers of one side step apart; a wall is noted even while paused, for the behaviour.
void fly_contact(creature& self, Instance& other, Kind with, Kind group)
{
    if (with == kind_of<obj_wall>()) {
        // An enemy flyer raises the flag, which holds_to_shoot reads and sc_logic_enemy_fly then
        // clears each step; a friend's flag keeps its value.
        self.collision_wall = self.is<enemy_fly>() || self.collision_wall;
        if (!self.game().pause)
            sc_collision_fly_wall(self, other);
        return;
    }
    if (with == group) {
        if (!self.game().pause)
            sc_collision_fly_group(self, other.as<Entity>());
        return;
    }
    // The qualified name calls the base version directly. A virtual call would land in the flyer's
    // override, which calls this function again without end.
    self.creature::on_collision(other, with);
}

} // namespace

void enemy_fly::on_collision(Instance& other, Kind with)
{
    fly_contact(*this, other, with, kind_of<enemy_fly>());
}

// The base chain comes first because it clears `mark` and resets weapon and damage, which the look
// and the arming then set.
#define QX3_WALKER_TIER(N)                                                                         \
    void enemy_ground_##N::on_create()                                                             \
    {                                                                                              \
        enemy_ground::on_create();                                                                 \
        walker_look(*this, N);                                                                     \
        if (N == 5)                                                                                \
            arm_tier_5(*this, "bfg_1_enemy");                                                      \
    }
#define QX3_FLYER_TIER(N)                                                                          \
    void enemy_fly_##N::on_create()                                                                \
    {                                                                                              \
        enemy_fly::on_create();                                                                    \
        flyer_look(*this, N);                                                                      \
        if (N == 5)                                                                                \
            arm_tier_5(*this, "rocket_1_enemy");                                                   \
    }
QX3_WALKER_TIER(1)
QX3_WALKER_TIER(2)
QX3_WALKER_TIER(3)
QX3_WALKER_TIER(4)
QX3_WALKER_TIER(5)
QX3_FLYER_TIER(1)
QX3_FLYER_TIER(2)
QX3_FLYER_TIER(3)
QX3_FLYER_TIER(4)
QX3_FLYER_TIER(5)
#undef QX3_WALKER_TIER
#undef QX3_FLYER_TIER

void enemy_1_speedrun::on_create()
{
    enemy_ground::on_create();
    // tier() is 0 for this kind, so no tier health or damage is applied; the 1 chooses the look
    // alone.
    walker_look(*this, 1);
    sc_param_health(*this, 100, 0, 0, 0);
    // On a wall it now only turns away: pick_on_wall and chase_on_wall offer it no climb or leap.
    skill_wall = false;
}

void bot_1::on_create()
{
    start_unset(*this);
    enemy_ground::on_create();
    // Set again after the chain, so the set-up is due in one step whatever the chain did to the
    // timers.
    timer[timer_setup] = 1;
}

std::vector<Kind> friend_creature::contact_kinds() const
{
    return {kind_of<enemy>()};
}

void friend_creature::on_timer(int n)
{
    creature::on_timer(n);
    if (n != timer_setup)
        return;
    Game& g = game();
    const TeamEntry* e = g.ds_team.find(name_id);
    if (!e)
        return;
    visible = true;
    set_skin(*this, e->skin);
    cap = e->cap;
    sc_particle_aura_set(*this, {.color = e->aura});
    if (creature_type == kind_ground) {
        sleep_timer = none;
        const double h = sprite_info().height;
        // Scales the picture to a drawn height of actor_visual: were that 60 and the picture 48
        // high, the scale would be 1.25. set_skin must come first, as the height is the current
        // sprite's; a height of zero divides by 1 instead.
        skin_scale = g.ds_setting.actor_visual / (h > 0 ? h : 1);
    }
    sc_param_health(*this, e->health, 0, 0, 0);
    contact_damage(*this, e->damage);
    sc_weapon_param(*this, g.game_mode == mode_arena ? g.weapon_default : e->weapon);
}

void friend_ground::on_create()
{
    start_unset(*this);
    friend_creature::on_create();
    timer[timer_setup] = 1;
}

void friend_fly::on_create()
{
    start_unset(*this);
    friend_creature::on_create();
    timer[timer_setup] = 1;
}

std::vector<Kind> friend_fly::collision_kinds() const
{
    auto kinds = friend_creature::collision_kinds();
    kinds.push_back(kind_of<friend_fly>());
    kinds.push_back(kind_of<obj_wall>());
    return kinds;
}

void friend_fly::on_collision(Instance& other, Kind with)
{
    fly_contact(*this, other, with, kind_of<friend_fly>());
}

} // namespace qx3
