#pragma once
// The screens of a level: start, playing, pause, the weapon chooser and the tutorial hints.
// Stand-in: the pause screen is not built yet; its menu button, when built, logs "menu" and
// its speedrun restart "restart_pause" through sc_analitics_log, each asking for an
// interstitial (sc_ads_show) at full black and waiting its `delay`.

namespace qx3 {

class Game;

// Stand-in: the fight picture at a screen position on the playing screen.
void st_ui_fight_pic_create(Game& g, double x, double y);

} // namespace qx3
