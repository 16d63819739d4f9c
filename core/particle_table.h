#pragma once
// The particle systems and types, globals that every emitter of the game reads.

namespace qx3 {

class Game;

// Stand-in: builds the systems and the types, after the colour table they take a colour from.
void sc_particle_config(Game& g);
// Stand-in: starts (cmd_start) or stops (cmd_stop) every system, clears (cmd_clear) every
// particle, or destroys (infinite) every system.
void sc_particle_system_math(Game& g, int command);

} // namespace qx3
