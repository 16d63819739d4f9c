/*
 * Finger, key and back reports are only queued as they arrive; begin_step replays them in order
 * and sets the flags the queries read. A press and lift replayed in the same step are split by a
 * lifting mark: the thing stays held for that step, and the next begin_step turns the mark into a
 * release before replaying newer events. Separate taken flags hide touches and keys from the
 * queries while their real state goes on being tracked.
 */
#include "engine/input.h"

#include <algorithm>

namespace qx3 {

void Input::finger_down(long finger, double x, double y)
{
    events_.push_back({Event::down, finger, 0, x, y});
}

void Input::finger_move(long finger, double x, double y)
{
    events_.push_back({Event::move, finger, 0, x, y});
}

void Input::finger_up(long finger)
{
    events_.push_back({Event::up, finger, 0, 0, 0});
}

void Input::key_down(int key)
{
    // Codes outside 2 to 255 are dropped here, so apply can index the key arrays unchecked.
    if (valid_key(key))
        events_.push_back({Event::key_press, 0, key, 0, 0});
}

void Input::key_up(int key)
{
    if (valid_key(key))
        events_.push_back({Event::key_lift, 0, key, 0, 0});
}

void Input::back_key()
{
    events_.push_back({Event::back, 0, 0, 0, 0});
}

void Input::set_scale(double sx, double sy)
{
    // This is not queued: it counts for positions placed from now on, and a resting touch keeps
    // its old raw position until it moves.
    scale_x_ = sx;
    scale_y_ = sy;
}

void Input::begin_step(bool covered)
{
    back_ = false;
    pressed_.fill(false);
    released_.fill(false);
    for (int n = 0; n < touch_count; ++n) {
        Touch& t = touches_[static_cast<size_t>(n)];
        Slot& s = slots_[static_cast<size_t>(n)];
        t.pressed = t.released = false;
        // Lifts put off by the last step come due before the replay. That frees the slot, so the
        // same finger can land again in this step.
        if (s.used && s.lifting) {
            t.held = false;
            t.released = true;
            s = {};
        }
    }
    for (int k = 0; k < key_count; ++k) {
        const auto i = static_cast<size_t>(k);
        if (!lifting_[i])
            continue;
        lifting_[i] = false;
        held_[i] = false;
        released_[i] = true;
    }
    while (!events_.empty()) {
        apply(events_.front());
        events_.pop_front();
    }
    // This comes after the replay so that whatever landed in this very step is taken too.
    if (covered)
        take_all();
}

void Input::take_all()
{
    back_ = false;
    // Releases are taken as well, or the game would see the end of a touch whose start was hidden.
    // Only a new press in apply clears the mark.
    for (size_t n = 0; n < touch_count; ++n)
        if (touches_[n].held || touches_[n].released)
            taken_touches_[n] = true;
    for (size_t k = 0; k < key_count; ++k)
        if (held_[k] || released_[k])
            taken_keys_[k] = true;
}

int Input::slot_of(long finger) const
{
    for (int n = 0; n < touch_count; ++n)
        if (slots_[static_cast<size_t>(n)].used && slots_[static_cast<size_t>(n)].finger == finger)
            return n;
    return -1;
}

// Shift and Ctrl each have a code of their own and one both sides share; the shared one
// stays held while either side is.
bool Input::side_held(int key) const
{
    // A side marked as lifting counts as up although held_ is still true. Otherwise, when left
    // Shift is tapped between two steps, the lift of the shared code would be dropped and Shift
    // would stay held.
    const auto held = [this](int side) {
        return held_[static_cast<size_t>(side)] && !lifting_[static_cast<size_t>(side)];
    };
    if (key == vk::shift)
        return held(vk::lshift) || held(vk::rshift);
    if (key == vk::control)
        return held(vk::lcontrol) || held(vk::rcontrol);
    return false;
}

void Input::place(int slot, double x, double y)
{
    Touch& t = touches_[static_cast<size_t>(slot)];
    t.x = x;
    t.y = y;
    // With a scale of 1.5, x 640 gives raw_x 960.
    t.raw_x = x * scale_x_;
    t.raw_y = y * scale_y_;
}

void Input::apply(const Event& e)
{
    const auto key = static_cast<size_t>(e.key);
    switch (e.type) {
    case Event::down: {
        if (slot_of(e.finger) >= 0)
            return;
        // The lowest free slot is used, and its index is the number touch() takes.
        auto free =
            std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.used; });
        if (free == slots_.end())
            return; // a fourth finger is not read
        const int n = static_cast<int>(free - slots_.begin());
        *free = {true, e.finger, false};
        taken_touches_[static_cast<size_t>(n)] = false;
        Touch& t = touches_[static_cast<size_t>(n)];
        t.held = t.pressed = true;
        place(n, e.x, e.y);
        return;
    }
    case Event::move:
        // A finger that has lifted keeps the position it lifted at.
        if (const int n = slot_of(e.finger); n >= 0 && !slots_[static_cast<size_t>(n)].lifting)
            place(n, e.x, e.y);
        return;
    case Event::up: {
        const int n = slot_of(e.finger);
        if (n < 0 || slots_[static_cast<size_t>(n)].lifting)
            return;
        Touch& t = touches_[static_cast<size_t>(n)];
        // The finger landed in this same step, so its release waits for the next begin_step.
        if (t.pressed) {
            slots_[static_cast<size_t>(n)].lifting = true;
            return;
        }
        t.held = false;
        t.released = true;
        slots_[static_cast<size_t>(n)] = {};
        return;
    }
    case Event::key_press:
        // Repeated downs of a held key make no new press.
        if (held_[key])
            return;
        held_[key] = pressed_[key] = true;
        taken_keys_[key] = false;
        return;
    case Event::key_lift:
        // For a shared code this relies on the side's own lift having been applied first.
        if (!held_[key] || lifting_[key] || side_held(e.key))
            return;
        if (pressed_[key]) {
            lifting_[key] = true;
            return;
        }
        held_[key] = false;
        released_[key] = true;
        return;
    case Event::back:
        back_ = true;
        return;
    }
}

const Touch& Input::touch(int n) const
{
    static const Touch nothing{};
    if (n < 0 || n >= touch_count || taken_touches_[static_cast<size_t>(n)])
        return nothing;
    return touches_[static_cast<size_t>(n)];
}

bool Input::seen(const std::array<bool, key_count>& keys, int key) const
{
    if (key == vk::any) {
        // The loop starts at 2, past vk::any itself, so the recursion goes one level deep.
        for (int k = 2; k < key_count; ++k)
            if (seen(keys, k))
                return true;
        return false;
    }
    const auto i = static_cast<size_t>(key);
    // valid_key must come first, as it guards both array reads.
    return valid_key(key) && keys[i] && !taken_keys_[i];
}

bool Input::key_held(int key) const
{
    return seen(held_, key);
}

bool Input::key_pressed(int key) const
{
    return seen(pressed_, key);
}

bool Input::key_released(int key) const
{
    return seen(released_, key);
}

} // namespace qx3
