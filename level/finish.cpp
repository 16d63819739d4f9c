#include "level/finish.h"

#include "combat/damage.h"
#include "combat/pickups.h"
#include "core/challenge_progress.h"
#include "core/kind_names.h"
#include "core/level_finish.h"
#include "core/money.h"
#include "core/save_progress.h"
#include "level/controller_game.h"
#include "presentation/camera.h"
#include "presentation/sound.h"
#include "screens/analytics.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

// The finish's own blow counts for no side; it lands before the level is won, since
// nothing is hurt after that.
void remove_enemies(Game& g)
{
    const Kind enemy = named_enemy();
    if (!enemy)
        return;
    for (Instance* e : g.all(enemy))
        if (e->alive() && e->is<Entity>())
            sc_target_damage(e->as<Entity>(), infinite, kind_of<controller_game>());
}

int challenge_medal(Game& g, controller_game& c, const ChallengeEntry& e)
{
    if (g.game_mode == mode_arena)
        return medal_first;
    c.medal_time = e.medal_time;
    const std::optional<int> best = sc_best_time(g, sc_challenge_name(g));
    c.best_time = best ? *best / 100.0 : none;
    return sc_speedrun_medal(e, g.speedrun_steps, g._fps);
}

void pay_challenge(Game& g, controller_game& c)
{
    const ChallengeEntry* e = sc_challenge_entry(g);
    if (!e)
        return;
    c.medal = challenge_medal(g, c, *e);
    const auto place = static_cast<size_t>(c.medal);
    if (place >= e->reward.size() || place >= e->reward_type.size())
        return;
    c.reward = e->reward[place];
    c.reward_type = e->reward_type[place];
    sc_money_add(g, c.reward_type, c.reward);
}

} // namespace

void sc_finish(Game& g)
{
    remove_enemies(g);
    g.win = true;
    sc_ui_show(g, screen_none);
    particle_cinema_create(g);
    controller_game* c = sc_controller_game(g);
    if (c) {
        c->timer[timer_finish_screen] = finish_screen_delay;
        if (g.game_mode == mode_arena || g.game_mode == mode_speedrun)
            pay_challenge(g, *c);
    }
    sc_money_bank(g);
    sc_sound(g, {"snd_finish_1"});
    sc_analitics_log(g, "finish");
    const bool record = sc_save_progress_finish(g);
    if (c)
        c->record = record;
}

namespace {

// A level without a finish object ends on the hero's first safe step once the win has held
// its whole count.
bool win_held(Game& g)
{
    const controller_game* c = sc_controller_game(g);
    return c && c->_win_timer == 0;
}

[[maybe_unused]] const bool registered =
    register_level_finish({.win_held = win_held, .finish = sc_finish});

} // namespace
} // namespace qx3
