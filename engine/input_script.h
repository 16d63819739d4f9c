#pragma once
// A scripted input for headless and reviewing runs: from a given step on, which keys and
// touches are held. Each line is a step number followed by what is held from that step
// until the next line (nothing held when the line names nothing):
//
//     # the hero runs right, then jumps while running
//     0   key right
//     30  key right  key up
//     45  key right
//     90  touch 0 640 360      (finger 0 down at screen-space 640, 360)
//     95  back                 (the device back key, pressed once)
//     100
//
// Keys are virtual key codes (39) or names: left, right, up, down, enter, backspace,
// escape, shift, ctrl, rctrl, space, a letter or a digit.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qx3 {

class Input;

struct ScriptLine {
    std::vector<int> keys;
    struct Finger {
        long id;
        double x, y;
    };
    std::vector<Finger> touches;
    bool back = false;
};

class InputScript {
public:
    // Reads a script; false (and error() names the line) keeps nothing of it.
    bool read(std::string_view text);
    bool load(const std::string& path);
    const std::string& error() const { return error_; }

    // Reports to the input what changes as step `step` begins.
    void feed(long step, Input& input);

private:
    std::map<long, ScriptLine> lines_;
    ScriptLine held_;
    std::string error_;
};

// A key name or code as the script writes it; 0 when it names no key.
int script_key(std::string_view word);

} // namespace qx3
