#pragma once
// The death screen: its respawns, restart, menu and sharing.

namespace qx3 {

class Game;

// Stand-in: builds and shows the death screen. Its buttons, when built, log their actions
// through sc_analitics_log ("respawn" for the paid respawn, "restart"), ask for an
// interstitial (sc_ads_show) at full black before the restart and the menu and wait its
// `delay`, and its video respawn is a b_video (screens/video_button.h).
void sc_ui_crash(Game& g);

} // namespace qx3
