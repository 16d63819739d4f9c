#pragma once
// The standard virtual key codes the game names, from SDL's key codes: letters and digits
// by their upper-case character codes, the arrows 37 to 40, 8 Backspace, 13 Enter, 16
// Shift, 17 Ctrl (either), 27 Escape. A key with no code gives 0.

#include <vector>

namespace qx3 {

// The codes a key sets: the right Ctrl is both 17 and 163, a Shift both 16 and its side.
std::vector<int> virtual_keys(int sdl_keycode);

} // namespace qx3
