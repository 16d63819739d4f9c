#pragma once
// The speedrun clock. It counts whole steps, so a run's time is exact at any medal boundary;
// its time in seconds is derived from them.

namespace qx3 {

class Game;

// The clock's limit, 999.99 seconds.
inline constexpr int speedrun_hundredths_max = 99999;

// The run's time in seconds.
double speedrun_time(const Game& g);
// The most whole steps whose time stays within the limit.
int speedrun_steps_max(const Game& g);
// One step of the clock: it runs while the level is neither won nor paused nor the hero
// dead, and starts at the first step in which the hero holds left, right or jump.
void sc_speedrun_clock(Game& g);

} // namespace qx3
