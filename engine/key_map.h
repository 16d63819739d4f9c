#pragma once
// The standard virtual key codes the game names, from SDL's key codes: letters and digits
// by their upper-case character codes, the arrows 37 to 40, 8 Backspace, 13 Enter, 16
// Shift, 17 Ctrl (either), 27 Escape. A key with no code gives 0.

#include <vector>

namespace qx3 {

// The codes a key sets: the right Ctrl is both 163 and 17, a Shift both its side and 16. The
// side comes first, so that letting go of one of two held Shifts finds the other still held
// and keeps the shared code (see Input).
std::vector<int> virtual_keys(int sdl_keycode);

} // namespace qx3
