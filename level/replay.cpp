/*
 * Records the hero's pose step by step through a speedrun try and replays the stored tries after a
 * win. Entering a room decides whether to record; the end of a try arms the store timer, and
 * storing a won try arms the playback.
 */
#include "level/replay.h"

#include "level/controller_game.h"
#include "presentation/particle_actor_replay.h"
#include "world/actor.h"

#include <cassert>

namespace qx3 {
namespace {

bool recording(const Game& g)
{
    // Nothing is recorded before the clock has started, nor after the first attempt.
    return !g.pause && !g.win && !g.crash && g.speedrun_steps != 0 && g.ds_respawn.attempt == 1;
}

} // namespace

void controller_replay::on_create()
{
    persistent = true;
}

void controller_replay::on_room_start()
{
    Game& g = game();
    setting.replay = g.game_mode == mode_speedrun && sc_controller_game(g);
    // A restart of the same room keeps the tries; entering a different one forgets them.
    if (g.room() != setting.room)
        timer[timer_forget] = 1;
}

void controller_replay::on_room_end()
{
    setting.replay = false;
    setting.room = game().room();
    // A playback still waiting must not go off in the next room.
    timer[timer_playback] = -1;
}

void controller_replay::on_step()
{
    if (!setting.replay)
        return;
    const Game& g = game();
    if (recording(g))
        record.add(g.ghost_pose);
    if (g.win || g.crash)
        timer[timer_store] = 1;
}

void controller_replay::on_timer(int n)
{
    switch (n) {
    case timer_forget:
        record = {};
        ghost.clear();
        break;
    case timer_store:
        store();
        break;
    case timer_playback:
        playback();
        break;
    default:
        break;
    }
}

void controller_replay::on_clean_up()
{
    record = {};
    ghost.clear();
}

// A try is stored once; one in which the hero never moved (killed before his first control)
// holds nothing to replay and is not kept.
void controller_replay::store()
{
    // Stops on_step() from arming the store timer again for the same try.
    setting.replay = false;
    if (record.empty())
        return;
    assert(ghost_try_whole(record));
    ghost.push_back(std::make_shared<const GhostTry>(std::move(record)));
    // The record was moved from, so it is reset before the next try uses it.
    record = {};
    // The limit is reached by the new try itself: with 30, a list of 29 grows to 30 and drops its
    // oldest, leaving 29.
    if (static_cast<int>(ghost.size()) >= ghost_max)
        ghost.erase(ghost.begin());
    if (game().win)
        timer[timer_playback] = setting.timer;
}

void controller_replay::playback()
{
    Game& g = game();
    actor* hero = g.first<actor>();
    if (g.ds_respawn.attempt != 1 || !hero || ghost.empty())
        return;
    hero->visible = false;
    particle_actor_replay* last = nullptr;
    // The newest try comes last; it alone is flagged as the last, and the view follows it.
    for (size_t n = 0; n < ghost.size(); ++n)
        last =
            &particle_actor_replay_create(g, *hero, ghost[n], n + 1 == ghost.size(), setting.timer);
    g.view.follow = last->id();
    g.view.follow_kind = no_kind;
}

void sc_replay_forget(Game& g)
{
    if (auto* recorder = g.first<controller_replay>())
        recorder->timer[controller_replay::timer_forget] = 1;
}

} // namespace qx3
