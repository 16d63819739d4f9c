#pragma once
// The layout of the playing screen's touch controls, sized by the control-size setting.

namespace qx3 {

class Game;

// The control scale the setting gives: 0.765, 0.9 or 1.035 for the three sizes.
double sc_control_scale(const Game& g);
// Places and sizes every touch control of the playing screen; run again whenever the
// control size changes, so the controls change at once.
void sc_resize_controls(Game& g);

} // namespace qx3
