// Each stage's boss, walking or flying, and the weapon mounts it carries: the stage-scaled
// set-up, the mounts that follow it, the cycle through them with its ram phases, the wait
// for the target, and the ten bosses.
#include "combat/boss.h"

#include "combat/obj_item.h"
#include "combat/pickups.h"
#include "combat/shoot.h"
#include "combat/weapon.h"
#include "core/kind_names.h"
#include "engine/maths.h"
#include "presentation/animation.h"
#include "presentation/boss_5_particle.h"
#include "presentation/effects.h"
#include "presentation/particles.h"
#include "world/entity_setup.h"
#include "world/obj_wall.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qx3 {
namespace {

double stage_share(const Game& g)
{
    const int stages = g.ds_stage.stage;
    return stages > 0 ? static_cast<double>(g.ds_stage.current) / stages : 0;
}

creature_weapon* mount_of(Entity& self, Id id)
{
    Instance* i = self.world().find(id);
    return i && i->is<creature_weapon>() ? &i->as<creature_weapon>() : nullptr;
}

template <class F> void each_mount(Entity& self, F f)
{
    BossFight* fight = boss_fight(self);
    if (!fight)
        return;
    for (Id id : fight->weapon_list)
        if (creature_weapon* m = mount_of(self, id))
            f(*m);
}

// A mount is a weapon on the enemies' side, following its boss.
void mount_setup(creature_weapon& m, Entity& boss, double x_pos, double y_pos, double scale,
                 const std::string& weapon)
{
    m.kill_id = kind_of<enemy>();
    sc_param_damage(m, kind_weapon);
    sc_param_body(m);
    m.owner = boss.id();
    m.x_pos = x_pos;
    m.y_pos = y_pos;
    m.weapon_scale = scale;
    m.damage_power = boss.damage_power;
    m.active = true;
    if (!weapon.empty())
        sc_weapon_param(m, weapon);
}

void set_skin(Entity& self, const std::string& name)
{
    self.sprite = square_48(self.game(), name, 24);
}

// The set-up of a boss after its base's: its mounts, their cycle, and how it is drawn.
struct Mount {
    double x = 0, y = 0, scale = 1;
    const char* weapon = "";
};

void arm(Entity& self, std::initializer_list<Mount> mounts, const std::vector<int>& steps = {})
{
    for (const Mount& m : mounts)
        sc_weapon_creature(self, m.x, m.y, m.scale, m.weapon);
    if (!steps.empty())
        sc_boss_change_weapon_set(self, steps, timer_boss_weapon);
}

void shield(Entity& self)
{
    const auto& s = self.game().ds_health.boss.shield;
    sc_param_health(self, {}, {}, s[0], s[1]);
}

void ram(Entity& self)
{
    self.damage = self.game().ds_damage.boss.cfg1;
    self.damage_def = self.damage;
}

void scale_health(Entity& self, double by)
{
    sc_param_health(self, self._health * by);
}

void great_aura(creature& self, Color color)
{
    sc_particle_aura_set(self, {.type = self.game().prt.prt_aura[2], .color = color, .range = 24});
}

void set_back_layer(boss_fly& self, const std::string& name, double turn)
{
    self.back_layer = square_48(self.game(), name, 24);
    self.back_turn = turn;
}

// The pairs of weapons stage one's boss throws to the hero, one pair drawn; taken, they are
// gone for good.
void throw_weapons(Entity& self)
{
    static const std::array<std::array<const char*, 2>, 3> pairs{
        {{"rocket_2", "laser_2"}, {"railgun_2", "blaster_4"}, {"bfg_2", "grenade_3"}}};
    Game& g = self.game();
    const auto& pair = pairs[static_cast<size_t>(g.random.irange(0, 2))];
    for (const char* weapon : pair) {
        auto& made = g.create<obj_item_weapon_random>(self.x, self.y, self.depth);
        made.respawn = false;
        sc_item_name_set(made, weapon);
        sc_drop_speed(made);
    }
}

void boss_step(Entity& self)
{
    if (!self.alive())
        return;
    sc_boss_attack_wait(self);
    sc_boss_change_weapon_step(self);
}

void boss_end_step(Entity& self)
{
    sc_weapon_creature_move(self);
    if (BossFight* fight = boss_fight(self); fight && !fight->particle_list.empty())
        sc_boss_5_particle_move(self, fight->particle_list);
}

// Only a death throws the mounts' weapons down; leaving the room takes them quietly.
void boss_death(Entity& self)
{
    each_mount(self, [](creature_weapon& m) { sc_drop_weapon(m); });
    sc_weapon_creature_clear(self);
}

void boss_clean_up(Entity& self)
{
    sc_weapon_creature_clear(self);
    if (BossFight* fight = boss_fight(self))
        sc_boss_5_particle_clear(self, fight->particle_list);
}

void describe_fight(const BossFight& f, ValueMap& fields)
{
    fields["attack_start"] = f.attack_start ? 1.0 : 0.0;
    fields["change_weapon"] = static_cast<double>(f.change_weapon);
    fields["weapon_list"] = static_cast<double>(f.weapon_list.size());
}

} // namespace

BossFight* boss_fight(Instance& self)
{
    return dynamic_cast<BossFight*>(&self);
}

bool weapon_mount_active(const Instance& mount)
{
    return mount.is<creature_weapon>() && mount.as<creature_weapon>().active;
}

void sc_boss_param(Entity& self)
{
    Game& g = self.game();
    const double s = stage_share(g);
    const auto& h = g.ds_health.boss;
    const auto& p = g.ds_damage.boss_power;
    sc_param_health(self, h.min + (h.max - h.min) * s, 0, 0, 0);
    self.damage_power = p.min + (p.max - p.min) * s;
    self.damage = 0;
    self.damage_def = 0;
    self.active_distance = g.ds_logic.distance.active.boss;
    self.sleep_distance = g.ds_logic.distance.sleep.boss;
    self.skin_scale = 1;
    if (self.is<creature>())
        self.as<creature>().drop_body = false;
}

void sc_weapon_creature(Entity& self, double x_pos, double y_pos, double scale,
                        const std::string& weapon)
{
    BossFight* fight = boss_fight(self);
    if (!fight)
        return;
    self.armed = true;
    auto& m =
        self.game()
            .create(kind_of<creature_weapon>(), self.x + x_pos, self.y + y_pos, self.depth - 1)
            .as<creature_weapon>();
    mount_setup(m, self, x_pos, y_pos, scale, weapon);
    fight->weapon_list.push_back(m.id());
}

void sc_weapon_creature_move(Entity& self)
{
    each_mount(self, [&](creature_weapon& m) {
        m.x = self.x + m.x_pos;
        m.y = self.y + m.y_pos;
        m.damage_power = self.damage_power;
        self.world().moved(m);
    });
}

void sc_weapon_creature_clear(Entity& self)
{
    each_mount(self, [&](creature_weapon& m) { self.world().destroy(m); });
    if (BossFight* fight = boss_fight(self))
        fight->weapon_list.clear();
}

void sc_boss_change_weapon_set(Entity& self, const std::vector<int>& steps, int alarm)
{
    BossFight* fight = boss_fight(self);
    if (!fight || steps.empty())
        return;
    fight->change_weapon = 0;
    fight->change_timer = steps;
    fight->change_alarm = alarm;
    size_t at = 0;
    each_mount(self, [&](creature_weapon& m) { m.active = at++ == 0; });
    self.timer[alarm] = steps.front();
}

void sc_boss_change_weapon_alarm(Entity& self)
{
    BossFight* fight = boss_fight(self);
    if (!fight || fight->change_timer.empty() || fight->weapon_list.empty())
        return;
    const int n = static_cast<int>(fight->weapon_list.size());
    fight->change_weapon = (fight->change_weapon + 1) % n;
    bool empty_mount = false;
    int at = 0;
    each_mount(self, [&](creature_weapon& m) {
        m.active = at++ == fight->change_weapon;
        if (m.active)
            empty_mount = m.weapon.empty();
    });
    self.damage = self.weapon.empty() && empty_mount ? self.damage_def : 0;
    const auto& t = fight->change_timer;
    self.timer[fight->change_alarm] = t[static_cast<size_t>(fight->change_weapon) % t.size()];
}

void sc_boss_change_weapon_step(Entity& self)
{
    BossFight* fight = boss_fight(self);
    if (!fight || fight->change_timer.empty())
        return;
    int& alarm = self.timer[fight->change_alarm];
    if ((self.game().pause || !fight->attack_start) && alarm >= 0)
        ++alarm;
}

void sc_boss_attack_wait(Entity& self)
{
    BossFight* fight = boss_fight(self);
    if (!fight || fight->attack_start)
        return;
    const double pinned = -fight->attack_wait;
    self._weapon_reload = pinned;
    each_mount(self, [&](creature_weapon& m) { m._weapon_reload = pinned; });
    const Instance* target = self.world().find(self._target_move);
    if (target && std::hypot(target->x - self.x, target->y - self.y) < self.active_distance)
        fight->attack_start = true;
}

void boss_ground::on_create()
{
    enemy_ground::on_create();
    skin_scale = 1;
}

void boss_ground::on_step()
{
    enemy_ground::on_step();
    boss_step(*this);
}

void boss_ground::on_timer(int n)
{
    enemy_ground::on_timer(n);
    if (n == change_alarm)
        sc_boss_change_weapon_alarm(*this);
}

void boss_ground::on_end_step()
{
    enemy_ground::on_end_step();
    boss_end_step(*this);
}

std::vector<Kind> boss_ground::collision_kinds() const
{
    auto kinds = enemy_ground::collision_kinds();
    kinds.push_back(kind_of<boss_zone>());
    return kinds;
}

// A walking boss turns back from a zone's centre and keeps its new way a while.
void boss_ground::on_collision(Instance& other, Kind with)
{
    if (with != kind_of<boss_zone>()) {
        enemy_ground::on_collision(other, with);
        return;
    }
    if (logic != "boss_4")
        return;
    _intent = x < other.x ? intent_left : intent_right;
    _hspeed = 0;
    _keep_path = keep_path;
}

void boss_zone::on_create()
{
    mask = mask_48(game());
    sprite = no_sprite;
}

SpriteId boss_zone::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find("s_mask_48");
}

void boss_ground::on_destroy()
{
    enemy_ground::on_destroy();
    boss_death(*this);
}

void boss_ground::on_clean_up()
{
    enemy_ground::on_clean_up();
    boss_clean_up(*this);
}

void boss_ground::describe(ValueMap& fields) const
{
    enemy_ground::describe(fields);
    describe_fight(*this, fields);
}

void boss_fly::on_create()
{
    enemy_fly::on_create();
    sc_param_body(*this, 96, 96);
    skin_scale = 1;
    collision_wall_damage = game().ds_damage.boss.cfg1;
}

void boss_fly::on_step()
{
    enemy_fly::on_step();
    if (back_turn != 0 && !game().pause)
        back_angle += back_turn;
    boss_step(*this);
}

void boss_fly::on_timer(int n)
{
    enemy_fly::on_timer(n);
    if (n == change_alarm)
        sc_boss_change_weapon_alarm(*this);
}

void boss_fly::on_end_step()
{
    enemy_fly::on_end_step();
    boss_end_step(*this);
}

void boss_fly::on_draw()
{
    if (sprite == no_sprite)
        return;
    sc_shader_damage(*this);
    Draw& d = world().draw;
    if (!particle_list.empty())
        sc_boss_5_particle_draw(*this, particle_list, frame_sign, blend);
    if (back_layer != no_sprite)
        d.sprite(back_layer, 0, x, y, skin_scale * frame_sign, skin_scale, back_angle, blend,
                 alpha);
    const double jelly = sc_anim_jelly(ds_anim_jelly);
    d.sprite(sprite, frame, x, y, skin_scale * jelly * frame_sign, skin_scale / jelly, skin_angle,
             blend, alpha);
}

void boss_fly::on_destroy()
{
    enemy_fly::on_destroy();
    boss_death(*this);
}

void boss_fly::on_clean_up()
{
    enemy_fly::on_clean_up();
    boss_clean_up(*this);
}

void boss_fly::describe(ValueMap& fields) const
{
    enemy_fly::describe(fields);
    describe_fight(*this, fields);
}

void creature_weapon::on_step()
{
    if (game().pause)
        return;
    if (active)
        sc_shoot(*this);
    else
        _target_shoot = none;
}

std::vector<Kind> creature_weapon::collision_kinds() const
{
    return {kind_of<obj_wall>()};
}

// A mount sunk into a wall lifts its boss out of it.
void creature_weapon::on_collision(Instance& /*other*/, Kind /*with*/)
{
    Instance* boss = world().find(owner);
    if (!boss || !boss->is<Entity>())
        return;
    auto& b = boss->as<Entity>();
    b.collision_wall = true;
    if (game().pause)
        return;
    b.y -= 1;
    world().moved(b);
}

void creature_weapon::on_draw()
{
    if (active)
        sc_draw_weapon(*this);
}

void creature_weapon::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["active"] = active ? 1.0 : 0.0;
    fields["x_pos"] = x_pos;
    fields["y_pos"] = y_pos;
}

void boss_1::on_create()
{
    boss_fly::on_create();
    set_skin(*this, "s_boss_1_1");
    set_back_layer(*this, "s_boss_1_2", 0);
    blood = 11847778;
    scale_health(*this, 0.75);
    shield(*this);
    ram(*this);
    arm(*this, {{0, 0, 1, ""}, {0, 0, 0, "grenade_1"}}, {360, 360});
    throw_weapons(*this);
}

void boss_2::on_create()
{
    boss_fly::on_create();
    set_skin(*this, "s_boss_2_1");
    set_back_layer(*this, "s_boss_2_2", -2);
    blood = 14183106;
    ram(*this);
    great_aura(*this, 16744419);
    arm(*this, {{0, 0, 1, "bfg_1_enemy"}, {0, 0, 1, ""}}, {600, 600});
}

void boss_3::on_create()
{
    boss_ground::on_create();
    set_skin(*this, "s_boss_3_1");
    sc_param_body(*this, 96, 144);
    sc_anim_ground_frame_set(*this);
    blood = 2673824;
    mark = 2673824;
    scale_health(*this, 0.75);
    damage_power *= 0.7;
    arm(*this, {{0, 24, 1, "rocket_1_boss"}});
}

void boss_4::on_create()
{
    boss_ground::on_create();
    set_skin(*this, "s_boss_4_1");
    sc_param_body(*this, 96, 160);
    sc_anim_ground_frame_set(*this);
    skin_scale = 1.25;
    logic = "boss_4";
    hspeed_walk = 8;
    mark = 15256831;
    arm(*this, {{0, 0, 1, "grenade_1_boss"}, {0, height / 2 - 96 * 1.25, 0.5, "laser_1_boss"}},
        {600, 600});
}

void boss_4::on_step()
{
    boss_ground::on_step();
    if (alive())
        _status_temp = change_weapon == 1 ? status_sleep : status_free;
}

void boss_5::on_create()
{
    boss_fly::on_create();
    set_skin(*this, "s_boss_5_1");
    blood = 15256831;
    arm(*this, {{0, 0, 1, "rocket_1_enemy"}});
    Game& g = game();
    sc_boss_5_particle(*this, particle_list, -4, square_48(g, "s_boss_5_3", 24), skin_scale);
    sc_boss_5_particle(*this, particle_list, 27, square_48(g, "s_boss_5_4", 24), skin_scale);
    sc_boss_5_particle(*this, particle_list, 8, square_48(g, "s_boss_5_2", 24), skin_scale);
}

void boss_9::on_create()
{
    boss_fly::on_create();
    set_skin(*this, "s_boss_9_1");
    set_back_layer(*this, "s_boss_9_2", 0);
    blood = 11847778;
    arm(*this, {{-48, 96, 0.75, "blaster_1"}, {48, 96, 1, "blaster_1_boss"}});
}

void boss_8::on_create()
{
    boss_ground::on_create();
    set_skin(*this, "s_boss_8_1");
    sc_param_body(*this, 96, 144);
    sc_anim_ground_frame_set(*this);
    logic = "boss_4";
    hspeed_walk = 8;
    mark = 7647679;
    arm(*this, {{0, 0, 1, "grenade_1_boss"}, {0, 0, 1, "rocket_1_enemy"}}, {600, 600});
}

void boss_6::on_create()
{
    boss_fly::on_create();
    set_skin(*this, "s_boss_6_1");
    set_back_layer(*this, "s_boss_6_2", 0);
    blood = 10586871;
    arm(*this, {{0, 0, 0, "grenade_1"}, {0, 0, 1, "rocket_1_enemy"}}, {600, 600});
}

void boss_7::on_create()
{
    boss_fly::on_create();
    set_skin(*this, "s_boss_7_1");
    blood = 2673824;
    shield(*this);
    arm(*this, {{0, 96, 1, "laser_2_boss"}});
}

void boss_10::on_create()
{
    boss_fly::on_create();
    set_skin(*this, "s_boss_10_1");
    set_back_layer(*this, "s_boss_10_2", 1);
    blood = 16776960;
    shield(*this);
    great_aura(*this, 16776960);
    arm(*this,
        {{-48, 96, 1, "blaster_1_boss"}, {0, 0, 1, "bfg_1_enemy"}, {48, 64, 1, "rocket_1_boss"}},
        {600, 600, 600});
}

} // namespace qx3
