#pragma once
// Saving a won level and the step to the next level or challenge.

namespace qx3 {

class Game;

// After the finish has paid: the balances, and the intro's record, the arena medal or the
// speedrun's best time. True when it saved a new record: the intro's kills or the best time.
bool sc_save_progress_finish(Game& g);
// After the finish screen: the stage's next level, or the next boss-opened stage, with the
// kills; the next challenge.
void sc_save_progress_next(Game& g);

} // namespace qx3
