#pragma once
// The consent dialog asked at every start until consent has been given.

namespace qx3 {

class Game;

// Stand-in: builds the consent dialog; today the title stands in for it, and nothing is
// stored, so the question waits for the next start.
void sc_ui_gdpr_dialog(Game& g);

} // namespace qx3
