#include "combat/death.h"

#include "combat/boss.h"
#include "combat/creature.h"
#include "combat/obj_respawn.h"
#include "combat/pickups.h"
#include "core/death_screens.h"
#include "core/kind_names.h"
#include "presentation/camera.h"
#include "world/actor.h"
#include "world/obj_trap.h"

#include <algorithm>

namespace qx3 {
namespace {

// The level controller's frame timer that runs the death flow.
constexpr int controller_crash_timer = 0;
constexpr int side_hero = 0, side_bots = 1;

bool frags_count(const Game& g)
{
    return g.game_mode == mode_arena && !g.win && !g.crash;
}

bool killed_by_hero_side(const Entity& self)
{
    return self.killer == kind_of<actor>() || self.killer == kind_of<friend_creature>();
}

// A fighter of the hero's side killed by the bots gives them a frag; killed by anything
// else it costs its own side one. Answers whether the death counted.
bool frag_hero_side(Entity& self)
{
    Game& g = self.game();
    if (!frags_count(g))
        return false;
    if (self.killer == kind_of<enemy>())
        ++g.frag[side_bots];
    else
        --g.frag[side_hero];
    return true;
}

bool frag_bot_side(Entity& self)
{
    Game& g = self.game();
    if (!frags_count(g))
        return false;
    if (killed_by_hero_side(self))
        ++g.frag[side_hero];
    else
        --g.frag[side_bots];
    return true;
}

// Meat, or in 35 of 101 cases for a body that may leave one, a corpse. Answers whether the
// corpse took the cap.
bool remains(Entity& self, bool drop_body)
{
    if (drop_body && self.game().random.irange(0, 100) < 35) {
        sc_drop_body(self);
        return true;
    }
    sc_drop_meat(self);
    return false;
}

void pulse_hud(Game& g)
{
    const Kind info = named_st_ui_info();
    if (Instance* sticker = info ? g.first(info) : nullptr)
        sticker->timer[0] = 1;
}

bool boss_level(const Game& g)
{
    return g.game_mode == mode_stage && g.level == g.ds_stage.level;
}

void count_kill(creature& self)
{
    Game& g = self.game();
    if (killed_by_hero_side(self) && !boss_level(g))
        ++g.kill;
    if (self.is<boss_ground>() || self.is<boss_fly>())
        ++g.kill;
    pulse_hud(g);
}

} // namespace

void sc_target_crash(Entity& self)
{
    if (self.is<actor>())
        sc_crash_actor(self.as<actor>());
    else if (self.is<enemy>())
        sc_crash_enemy(self.as<creature>());
    else if (self.is<friend_creature>())
        sc_crash_friend(self.as<creature>());
    else if (self.is(named_obj_launcher()) || self.is(named_obj_bullet_grenade()))
        self.game().destroy(self);
}

void sc_crash_actor(actor& self)
{
    Game& g = self.game();
    if (g.game_mode == mode_arena) {
        frag_hero_side(self);
        obj_respawn& back = obj_respawn_create(g, g.ds_actor.current);
        back.timer[timer_arena_ad] = std::max(1, back.timer[timer_respawn] - 30);
        g.weapon_list.clear();
        show_death_screen(g, &DeathScreens::skill_off);
        g.ds_respawn.art.clear();
    } else {
        g.crash = true;
        if (Instance* controller = g.first(named_controller_game()))
            controller->timer[controller_crash_timer] = g.ds_respawn.crash_timer;
    }
    if (remains(self, self.drop_body))
        self.cap.clear();
    sc_cap(self);
    sc_drop_weapon(self);
    sc_camera_shake(g, self.x, self.y);
    show_death_screen(g, &DeathScreens::hero_down);
    g.destroy(self);
}

void sc_crash_enemy(creature& self)
{
    Game& g = self.game();
    if (g.game_mode == mode_arena) {
        if (frag_bot_side(self))
            pulse_hud(g);
        obj_respawn_create(g, self.name_id);
    } else {
        count_kill(self);
    }
    sc_kill_drop(self);
    sc_drop_weapon(self);
    if (g.game_mode == mode_stage)
        sc_drop_money(self);
    remains(self, self.drop_body);
    g.destroy(self);
}

// A teammate killed by an enemy outside the arena waits for the hero's next respawn.
void sc_crash_friend(creature& self)
{
    Game& g = self.game();
    if (g.game_mode == mode_arena) {
        frag_hero_side(self);
        obj_respawn_create(g, self.name_id);
    } else if (self.killer == kind_of<obj_trap>()) {
        obj_respawn_create(g, self.name_id);
    }
    sc_drop_weapon(self);
    if (remains(self, self.drop_body))
        self.cap.clear();
    g.destroy(self);
}

} // namespace qx3
