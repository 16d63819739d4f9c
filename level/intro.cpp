/*
 * Runs the intro fight through one controller, created from the level controller's on_create and
 * so in time for room start. Each step it watches the hero: taking a weapon ends the ambient
 * phase, and low health sets the timer that ends the waves. Ending them sets win, which the
 * level's finish check reads through sc_intro_win.
 */
#include "level/intro.h"

#include "combat/pickups.h"
#include "combat/spawner.h"
#include "combat/weapon.h"
#include "presentation/music.h"
#include "presentation/particle_finish_arrow.h"
#include "screens/in_level_screens.h"
#include "world/actor.h"
#include "world/obj_key.h"

#include <string>

namespace qx3 {
namespace {

// Where a spawner throws up its chain key, how fast, and where its finish arrow hangs.
constexpr double key_rise = 96, key_speed = 24, arrow_rise = 192;

controller_intro* intro_of(Game& g)
{
    return g.first<controller_intro>();
}

// Below a fifth of the intro's health the hero has fought enough.
bool worn_down(const Game& g, const actor& hero)
{
    // With an intro health of 100 this holds below 20, not at 20 itself.
    return hero._health < g.ds_health.actor.intro / 5;
}

void keep_hero(controller_intro& self, actor& hero)
{
    Game& g = self.game();
    g.intro_weapon = hero.weapon;
    if (g.win && !hero.weapon.empty()) {
        sc_drop_weapon(hero);
        sc_weapon_param(hero, "");
    }
    // From here on the shield is renewed every step while health stays low. The end timer is set
    // only until win, so the keys are thrown up once.
    if (!worn_down(g, hero))
        return;
    hero.damage_shield = 2;
    if (!self.win)
        self.timer[timer_intro_end] = 1;
}

// The waves end; every spawner throws up the key to the finish's nook under an arrow.
void end_fight(controller_intro& self)
{
    Game& g = self.game();
    self.win = true;
    for (obj_spawner* s : g.all<obj_spawner>()) {
        // Only flags the spawner, which is still needed below for the positions of the key and the
        // arrow.
        s->destroy = true;
        auto& key = g.create<obj_key_chain>(s->x, s->y - key_rise);
        key._vspeed = -key_speed;
        self.particle_arrow = g.create<particle_finish_arrow>(s->x, s->y - arrow_rise).id();
    }
}

// The last arrow goes once no chain key is left to take.
void arrow_check(controller_intro& self)
{
    Game& g = self.game();
    if (self.particle_arrow == none || g.count(kind_of<obj_key_chain>()) > 0)
        return;
    // The arrow may already be gone, so it is looked up by id; clearing the id then ends the check
    // for later steps.
    if (Instance* arrow = g.find(self.particle_arrow))
        g.destroy(*arrow);
    self.particle_arrow = none;
}

} // namespace

void controller_intro::on_create()
{
    Game& g = game();
    ambient = true;
    spawn = none;
    win = false;
    particle_arrow = none;
    g.intro_weapon.clear();
    // Automatic fire is switched on both in memory and in the settings file, so it outlasts the
    // intro.
    g.ds_setting.weapon_auto = true;
    g.ini(g.ds_ini.game).write_bool("setting", "weapon_auto", true);
    timer[timer_intro_welcome] = intro_welcome_delay;
}

void controller_intro::on_room_start()
{
    // Runs after on_create, which set spawn to none, and once the room's spawners are all placed.
    for (obj_spawner* s : game().all<obj_spawner>())
        s->spawn_total = spawn;
}

void controller_intro::on_step()
{
    Game& g = game();
    actor* hero = g.first<actor>();
    // One way: once the hero holds a weapon in an unpaused world the music changes, and only
    // on_create makes the intro ambient again.
    if (!g.pause && ambient && hero && !hero->weapon.empty()) {
        ambient = false;
        sc_music_mode(g, "game");
    }
    // Comes before the hero check, so the arrow is cleared even while he is dead.
    arrow_check(*this);
    if (hero)
        keep_hero(*this, *hero);
}

void controller_intro::on_timer(int n)
{
    if (n == timer_intro_welcome)
        st_ui_welcome_create(game());
    else if (n == timer_intro_end)
        end_fight(*this);
}

void controller_intro::describe(ValueMap& fields) const
{
    fields["ambient"] = ambient ? 1.0 : 0.0;
    fields["spawn"] = static_cast<double>(spawn);
    fields["win"] = win ? 1.0 : 0.0;
    fields["particle_arrow"] = static_cast<double>(particle_arrow);
}

void controller_intro_create(Game& g)
{
    g.create<controller_intro>(0, 0);
}

// False without an intro controller, so it can be asked in any mode.
bool sc_intro_win(Game& g)
{
    const controller_intro* c = intro_of(g);
    return c && c->win;
}

bool sc_intro_ambient(Game& g)
{
    const controller_intro* c = intro_of(g);
    return c && c->ambient;
}

} // namespace qx3
