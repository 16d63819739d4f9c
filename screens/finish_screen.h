#pragma once
// The finish screen: a won level's result and the way on.

namespace qx3 {

class Game;

// Stand-in: builds and shows the finish screen. Its next button, when built, forces its
// interstitial by setting `add` to `add_max` before sc_ads_show; its speedrun restart logs
// "restart_finish" and its menu button "menu" through sc_analitics_log, each asking for an
// interstitial at full black and waiting its `delay`.
void sc_ui_finish(Game& g);

} // namespace qx3
