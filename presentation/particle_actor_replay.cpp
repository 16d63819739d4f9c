/*
 * Plays a stored try by moving cursors through it and copying the pose they show. When the cursors
 * run out, the end timer hides the ghost: a failed try then bursts and stays hidden, while the
 * winning one shows the real hero and sets the timer that restarts every ghost together. The
 * repeat thus hangs on the winner alone, and the failed tries wait for it.
 */
#include "presentation/particle_actor_replay.h"

#include "combat/pickups.h"
#include "core/particle_table.h"
#include "presentation/effects.h"
#include "presentation/particle_debris.h"
#include "presentation/particles.h"
#include "presentation/sound.h"

#include <cassert>

namespace qx3 {
namespace {

constexpr int burst_blood = 12, burst_meat = 2;

void show_hero(Game& g, bool shown)
{
    if (actor* hero = g.first<actor>())
        hero->visible = shown;
}

} // namespace

void particle_actor_replay::on_create()
{
    frame_speed = 0;
}

void particle_actor_replay::on_step()
{
    if (visible)
        sc_particle_aura(*this);
    ++active;
    // The count goes from -30 to 0 in the first 30 steps, so the cursors first move on the 31st. A
    // hidden ghost's cursors stand still, which keeps its last pose as the place for the burst.
    if (visible && active > 0 && !ghost_advance(*record, counter))
        timer[timer_end] = 1;
    take_pose();
}

void particle_actor_replay::take_pose()
{
    pose = ghost_pose_at(*record, counter);
    // The position is overwritten from the try each step, so a move made by other code does not
    // last.
    x = pose.x;
    y = pose.y;
}

void particle_actor_replay::on_timer(int n)
{
    switch (n) {
    case timer_end:
        end_of_try();
        break;
    case timer_again:
        // Restarts all ghosts in one go, whatever point each has reached, so the tries run side by
        // side from the same step.
        for (particle_actor_replay* ghost : game().all<particle_actor_replay>())
            ghost->start_again();
        show_hero(game(), false);
        break;
    case timer_burst:
        burst();
        break;
    default:
        break;
    }
}

// The winner hands over to the real hero where he stands: the try ended on the very pose
// the win caught him in, so he comes into view at the ghost's height without being moved.
void particle_actor_replay::end_of_try()
{
    visible = false;
    if (!finish) {
        // The burst comes a step after the ghost is hidden; no restart is set here.
        timer[timer_burst] = 1;
        return;
    }
    timer[timer_again] = hand_over;
    show_hero(game(), true);
}

void particle_actor_replay::start_again()
{
    // Back to the negative count, so each playback has its pause in the first pose again.
    active = active_start;
    visible = true;
    counter = {};
    // Clears an end or burst still pending from the last playback, which would otherwise cut into
    // the new one.
    timer[timer_end] = timer[timer_burst] = -1;
}

// A failed try ends as the hero's death did: blood, a crash, his hats and, when no meat is
// about, two pieces of it.
void particle_actor_replay::burst()
{
    Game& g = game();
    g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_blood, x, y, burst_blood, blood);
    sc_sound(g, {"snd_crash_1", "snd_crash_2", "snd_crash_3"}, this);
    sc_cap(*this);
    if (g.count(kind_of<particle_meat>()) > 0)
        return;
    for (int n = 0; n < burst_meat; ++n)
        particle_meat_create(g, x, y, blood, 1);
}

void particle_actor_replay::on_draw()
{
    Draw& d = world().draw;
    const SpriteId pack = pose.jetpack.empty() ? no_sprite : game().sprites.find(pose.jetpack);
    // Only the sign of the pose's xscale is used, so the pack turns with the hero but is not
    // stretched: -1.2 gives -1. Drawn first, it lies behind him.
    if (pack != no_sprite)
        d.sprite(pack, 1, x, y, pose.xscale < 0 ? -1 : 1, 1, 0, c_white, 1);
    if (sprite != no_sprite)
        d.sprite(sprite, pose.frame, x, y + height / 2, pose.xscale, pose.yscale, pose.angle,
                 c_white, 1);
}

void particle_actor_replay::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["finish"] = finish ? 1.0 : 0.0;
    fields["active"] = static_cast<double>(active);
    // Guarded because the record is null until the maker hands it over.
    fields["frames"] = static_cast<double>(record ? record->frames() : 0);
}

particle_actor_replay& particle_actor_replay_create(Game& g, const actor& hero,
                                                    std::shared_ptr<const GhostTry> record,
                                                    bool finish, int hand_over)
{
    // Stepping and posing read the record without a null check, so a ghost needs one from the
    // start.
    assert(record && !record->empty());
    auto& ghost = g.create<particle_actor_replay>(hero.x, hero.y, hero.depth);
    ghost.record = std::move(record);
    ghost.finish = finish;
    ghost.hand_over = hand_over;
    ghost.sprite = hero.sprite;
    ghost.height = hero.height;
    ghost.skin_scale = hero.skin_scale;
    ghost.blood = hero.blood;
    ghost.cap = hero.cap;
    sc_particle_aura_set(ghost, {.color = hero.aura});
    // Must come after the record is set; it puts the ghost at the try's first position rather than
    // the hero's present one.
    ghost.take_pose();
    return ghost;
}

} // namespace qx3
