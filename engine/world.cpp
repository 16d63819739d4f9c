/*
 * Keeps the instances and drives their handlers through the phases of a step. instances_ owns
 * them, while by_kind_, by_id_ and grid_ hold plain pointers that adopt() files. Death has two
 * stages: remove_silently() marks an instance dead and takes it out of by_id_ and the grid, and
 * free_dead() later drops it from the lists and frees it, so pointers gathered during a step stay
 * valid until then. Handlers change positions freely, so the phases that move things call
 * refresh() to bring the grid back in line before the next collision query.
 */
#include "engine/world.h"

#include "engine/desktop_ad_cover.h"
#include "engine/maths.h"

#include <algorithm>
#include <cmath>

namespace qx3 {

World::World()
{
    grid_.reset(room_width_, room_height_);
}

World::~World() = default;

Instance& World::create(Kind kind, double x, double y, double depth)
{
    auto made = kind.make();
    Instance& inst = *made;
    inst.x = inst.xprevious = inst.xstart = x;
    inst.y = inst.yprevious = inst.ystart = y;
    inst.depth = depth;
    adopt(std::move(made), next_id_++);
    // During end_game() a newcomer runs no creation handler and is dead at once. The returned
    // reference still holds, because the object is freed only by free_dead().
    if (tearing_down_) {
        remove_silently(inst);
        return inst;
    }
    run_create(inst);
    return inst;
}

Id World::adopt(std::unique_ptr<Instance> made, Id id)
{
    Instance& inst = *made;
    inst.world_ = this;
    inst.id_ = id;
    const auto k = static_cast<size_t>(inst.kind().id());
    if (by_kind_.size() <= k)
        by_kind_.resize(k + 1);
    auto& list = by_kind_[k];
    // Placed instances may carry older ids than the newest; keep every list in id order.
    auto at = std::upper_bound(list.begin(), list.end(), id,
                               [](Id v, const Instance* i) { return v < i->id(); });
    list.insert(at, &inst);
    by_id_.emplace(id, &inst);
    // An id above all others lands at the end; with 100000 and 100002 present, 100001 goes between
    // them. `inst` stays valid through the move, since only the owning pointer changes place.
    auto pos =
        std::upper_bound(instances_.begin(), instances_.end(), id,
                         [](Id v, const std::unique_ptr<Instance>& i) { return v < i->id(); });
    instances_.insert(pos, std::move(made));
    refresh(inst);
    return id;
}

void World::run_create(Instance& inst)
{
    inst.created_ = true;
    inst.on_create();
    if (inst.alive())
        refresh(inst);
}

// A destroy handler may reach its own instance again (destroying all of its kind); that
// second call does nothing, so each handler runs once.
void World::destroy(Instance& inst)
{
    if (!inst.alive() || inst.destroying_)
        return;
    inst.destroying_ = true;
    inst.on_destroy();
    if (!inst.alive())
        return;
    inst.on_clean_up();
    remove_silently(inst);
}

void World::destroy(Id id)
{
    if (Instance* inst = find(id))
        destroy(*inst);
}

void World::remove_silently(Instance& inst)
{
    if (!inst.alive_)
        return;
    inst.alive_ = false;
    by_id_.erase(inst.id_);
    // The grid is given the box the instance was filed under, not its present one, which may have
    // changed since.
    if (inst.in_grid_)
        grid_.remove(&inst, inst.grid_box_);
    inst.in_grid_ = false;
    dead_waiting_ = true;
}

void World::free_dead()
{
    if (!dead_waiting_)
        return;
    dead_waiting_ = false;
    // The draw order holds plain pointers, so it goes before the objects do. For the same reason
    // the kind lists are pruned first: their test reads alive() from instances that must still
    // exist.
    depth_order_.clear();
    for (auto& list : by_kind_)
        std::erase_if(list, [](const Instance* i) { return !i->alive(); });
    std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return !i->alive(); });
}

Instance* World::find(Id id) const
{
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
}

std::vector<Instance*> World::all(Kind kind) const
{
    std::vector<Instance*> out;
    for (Kind k : kind.family()) {
        const auto index = static_cast<size_t>(k.id());
        if (index >= by_kind_.size())
            continue;
        for (Instance* i : by_kind_[index])
            if (i->alive())
                out.push_back(i);
    }
    // Each kind's list is already in id order; only several lists joined together need sorting.
    if (kind.family().size() > 1)
        std::sort(out.begin(), out.end(),
                  [](const Instance* a, const Instance* b) { return a->id() < b->id(); });
    return out;
}

int World::count(Kind kind) const
{
    int n = 0;
    for (Kind k : kind.family()) {
        const auto index = static_cast<size_t>(k.id());
        if (index >= by_kind_.size())
            continue;
        for (const Instance* i : by_kind_[index])
            n += i->alive() ? 1 : 0;
    }
    return n;
}

Instance* World::nth(Kind kind, int n) const
{
    auto list = all(kind);
    if (n < 0 || n >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(n)];
}

Instance* World::random_pick(Kind kind)
{
    auto list = all(kind);
    // Returning here draws no random number, so an empty kind leaves the random sequence where it
    // was.
    if (list.empty())
        return nullptr;
    return list[static_cast<size_t>(random.irange(0, static_cast<int>(list.size()) - 1))];
}

std::vector<Instance*> World::everyone() const
{
    std::vector<Instance*> out;
    out.reserve(instances_.size());
    for (const auto& i : instances_)
        if (i->alive())
            out.push_back(i.get());
    return out;
}

void World::refresh(Instance& inst)
{
    if (!inst.alive_)
        return;
    const Instance::Filing filing{inst.x,      inst.y,    inst.xscale,      inst.yscale,
                                  inst.sprite, inst.mask, sprites.changes()};
    // The filing holds the inputs compared here, including the sprite catalogue's change count, so
    // an instance that stands still skips computing its box. One outside the grid is tested afresh
    // on every call.
    if (inst.in_grid_ && inst.filing_ == filing)
        return;
    if (!inst.has_box()) {
        if (inst.in_grid_)
            grid_.remove(&inst, inst.grid_box_);
        inst.in_grid_ = false;
        return;
    }
    const Box b = inst.box();
    inst.filing_ = filing;
    if (inst.in_grid_) {
        const Box& o = inst.grid_box_;
        if (o.left == b.left && o.top == b.top && o.right == b.right && o.bottom == b.bottom)
            return;
        grid_.remove(&inst, o);
    }
    grid_.insert(&inst, b);
    inst.grid_box_ = b;
    inst.in_grid_ = true;
}

void World::refresh_all()
{
    for (const auto& i : instances_)
        refresh(*i);
}

void World::moved(Instance& inst)
{
    refresh(inst);
}

// Runs `f` on every instance that was alive when the walk began and still is, in creation
// order, without a copy of the list. Within a step instances are only ever added at its end
// (the newest id is the largest) and the dead leave it only after the step, so the
// instances made during the walk are simply past its end.
template <class F> void World::each_live(F&& f)
{
    // An index, unlike an iterator, survives the list reallocating when a handler creates an
    // instance; the reference held by the loop is to the object itself, which does not move.
    const size_t n = instances_.size();
    for (size_t k = 0; k < n; ++k)
        if (Instance& inst = *instances_[k]; inst.alive())
            f(inst);
}

// Runs one event on every instance alive when it began, in creation order, filing each
// instance anew once its handler has moved it.
template <class F> void World::each_event(F&& f)
{
    each_live([&](Instance& inst) {
        f(inst);
        refresh(inst);
    });
    // A handler may also have moved instances that the walk had already passed.
    refresh_all();
}

void World::step()
{
    input.begin_step(first<desktop_ad_cover>() != nullptr);
    run_async();
    each_event([](Instance& i) { i.on_begin_step(); });
    run_timers();
    each_event([this](Instance& i) {
        // Pause holds back this event alone: the timers, movement, collisions and the other events
        // do not look at it.
        if (!(pause && i.stops_while_paused()))
            i.on_step();
    });
    run_move();
    run_collisions();
    each_event([](Instance& i) { i.on_end_step(); });
    run_animation();
    run_outside();
    particles.update();
    run_draw();
    free_dead();
    ++step_count_;
    change_room();
    audio.step();
}

void World::post_from_worker(AsyncEvent event)
{
    const std::lock_guard lock(workers_mutex_);
    from_workers_.push_back(std::move(event));
}

void World::run_async()
{
    {
        // The lock covers just the hand-over, so workers do not wait for handlers, and a handler
        // may itself call post_from_worker() without locking up.
        const std::lock_guard lock(workers_mutex_);
        for (AsyncEvent& event : from_workers_)
            async_.push_back(std::move(event));
        from_workers_.clear();
    }
    // The event leaves the queue before its delivery. One that a handler adds with post() is
    // delivered in this same loop, while one from a worker waits for the next step.
    while (!async_.empty()) {
        AsyncEvent event = std::move(async_.front());
        async_.pop_front();
        each_event([&](Instance& i) { i.on_async(event); });
    }
}

// Every timer counts down first and only then do the ones that reached zero fire, so a
// timer armed by a handler in this phase, on any instance, waits its full count.
void World::run_timers()
{
    std::vector<std::pair<Instance*, int>> due;
    each_live([&](Instance& inst) {
        if (inst.timers_held || inst.is(timers_held_kind))
            return;
        for (int n = 0; n < timer_count; ++n) {
            int& t = inst.timer[static_cast<size_t>(n)];
            if (t > 0 && --t == 0) {
                // Marks the timer as due; both 0 and -1 stand idle in the count above. A timer set
                // to 3 goes 2, 1, 0 and fires in the third phase that counts it. A handler that
                // writes any other value to a due timer, even 0, cancels this firing, but a hold
                // set now comes too late to stop it.
                t = -1;
                due.emplace_back(&inst, n);
            }
        }
    });
    for (auto [inst, n] : due) {
        // One that a handler has armed again since waits for its new count.
        if (!inst->alive() || inst->timer[static_cast<size_t>(n)] != -1)
            continue;
        inst->on_timer(n);
        refresh(*inst);
    }
    refresh_all();
}

void World::run_move()
{
    each_live([](Instance& i) {
        i.xprevious = i.x;
        i.yprevious = i.y;
        if (i.gravity != 0) {
            // Speed grows before the position moves: from rest, gravity adding 0.5 a step moves
            // the body 0.5, then 1, then 1.5.
            i.hspeed += lengthdir_x(i.gravity, i.gravity_direction);
            i.vspeed += lengthdir_y(i.gravity, i.gravity_direction);
        }
        if (i.hspeed != 0 || i.vspeed != 0)
            i.last_direction_ = point_direction(0, 0, i.hspeed, i.vspeed);
        i.x += i.hspeed;
        i.y += i.vspeed;
    });
    refresh_all();
}

const std::vector<Kind>& World::collision_list(Instance& inst)
{
    const int k = inst.kind().id();
    auto it = collision_lists_.find(k);
    // The list is asked of the first instance of a kind to get here and kept for all later ones,
    // so collision_kinds() must not depend on an instance's own state.
    if (it == collision_lists_.end())
        it = collision_lists_.emplace(k, inst.collision_kinds()).first;
    return it->second;
}

void World::run_collisions()
{
    each_live([this](Instance& inst) {
        for (Kind with : collision_list(inst)) {
            if (!inst.alive() || !inst.has_box())
                break;
            for (Instance* other : query(inst.box(), with, inst.id())) {
                if (!inst.alive())
                    break;
                // The query gives grid candidates without an exact test, and earlier handlers may
                // have moved either body. If being pushed out of one wall also clears the second,
                // the second gets no handler.
                if (!other->alive() || !other->box().overlaps(inst.box()))
                    continue;
                inst.on_collision(*other, with);
                refresh(inst);
                refresh(*other);
            }
        }
    });
    // A handler may have moved a third body; the end step must find it where it is.
    refresh_all();
}

void World::run_animation()
{
    each_live([](Instance& i) {
        const int frames = i.sprite_info().frames;
        if (i.frame_speed == 0 || frames <= 0)
            return;
        i.frame += i.frame_speed;
        // Wraps in both directions: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5.
        if (i.frame >= frames || i.frame < 0)
            i.frame -= std::floor(i.frame / frames) * frames;
    });
}

void World::run_outside()
{
    const Box room{0, 0, room_width_, room_height_};
    each_live([&room](Instance& i) {
        bool outside = i.x < room.left || i.x > room.right || i.y < room.top || i.y > room.bottom;
        if (i.has_box()) {
            // A box takes precedence over the position. One that merely touches the room's edge
            // counts as outside, whereas a bare position on the edge is still inside.
            const Box b = i.box();
            outside = b.right <= room.left || b.left >= room.right || b.bottom <= room.top ||
                      b.top >= room.bottom;
        }
        // The handler runs on the crossing alone; the instance must be found inside again before
        // it can run once more.
        const bool entered_outside = outside && !i.outside_;
        i.outside_ = outside;
        if (entered_outside)
            i.on_outside_room();
    });
}

void World::end_game()
{
    tearing_down_ = true;
    // Every game-end handler runs before the first clean-up, so they can still find one another.
    // The second pass takes a new list, and destroy handlers are not run by either.
    for (Instance* inst : everyone())
        if (inst->alive())
            inst->on_game_end();
    for (Instance* inst : everyone()) {
        if (!inst->alive())
            continue;
        inst->on_clean_up();
        remove_silently(*inst);
    }
    free_dead();
    tearing_down_ = false;
}

} // namespace qx3
