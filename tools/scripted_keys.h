#pragma once
// What the scripted players share: the touch controls' keys they hold, pressed into the game
// as a change from the keys held before and written into the run as its line.

#include "engine/input.h"
#include "engine/input_script.h"

#include <string>

namespace qx3 {

struct Keys {
    bool left = false, right = false, up = false;
    bool operator==(const Keys&) const = default;
};

// Presses and lets go of what differs between the keys held and the keys wanted.
inline void press(Input& input, const Keys& held, const Keys& wanted)
{
    auto change = [&](bool was, bool now, const char* name) {
        if (was && !now)
            input.key_up(script_key(name));
        if (!was && now)
            input.key_down(script_key(name));
    };
    change(held.left, wanted.left, "left");
    change(held.right, wanted.right, "right");
    change(held.up, wanted.up, "up");
}

// The run's line from this step on: the step and the keys held.
inline std::string line_of(long step, const Keys& k)
{
    std::string out = std::to_string(step);
    if (k.left)
        out += " key left";
    if (k.right)
        out += " key right";
    if (k.up)
        out += " key up";
    return out + "\n";
}

} // namespace qx3
