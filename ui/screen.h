#pragma once
// Showing and clearing screens. A screen is the set of elements that carry its code; showing
// one switches on exactly its elements, and the switch takes the press lock until the finger
// that made it has lifted.

#include "engine/instance.h"

namespace qx3 {

class Game;

void sc_ui_show(Game& g, int code);
// Destroys every element of `code`, or every element at all for `screen_all`.
void sc_ui_clear(Game& g, int code);
// Adds the menu backdrop to the screen being built: the gradient band, the pattern and the
// fill behind it.
void sc_ui_menu_gradient(Game& g, Color pattern = 2106510, Color fill = 4210891);

} // namespace qx3
