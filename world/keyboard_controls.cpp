/*
 * Turns key events into the hero's held and pressed flags, found afresh each step since he may be
 * absent.
 */
#include "world/keyboard_controls.h"

namespace qx3 {

void keyboard_controls::on_create()
{
    View& v = world().view;
    v.follow_kind = kind_of<actor>();
    v.border_x = v.width / 2;
    v.border_y = v.height / 2;
}

void keyboard_controls::on_begin_step()
{
    auto* hero = static_cast<actor*>(world().first(kind_of<actor>()));
    if (!hero)
        return;
    const Input& in = world().input;
    for (size_t n = 0; n < std::size(keys); ++n) {
        const Key& k = keys[n];
        if (in.key_pressed(k.code) || in.key_released(k.code))
            hero->*k.held = in.key_held(k.code);
        // The press flag is raised in the step of the press and lowered in the next, when only the
        // remembered press leads here.
        if (in.key_pressed(k.code) || pressed_last_step_[n])
            hero->*k.down = in.key_pressed(k.code);
        pressed_last_step_[n] = in.key_pressed(k.code);
    }
}

void keyboard_controls::on_destroy()
{
    auto* hero = static_cast<actor*>(world().first(kind_of<actor>()));
    if (!hero)
        return;
    // Clears the flags so he does not keep running with no one left to release them.
    for (const Key& k : keys) {
        hero->*k.held = false;
        hero->*k.down = false;
    }
}

void keyboard_controls_ensure(World& w)
{
    if (!w.first(kind_of<keyboard_controls>()))
        w.create<keyboard_controls>(0, 0);
}

} // namespace qx3
