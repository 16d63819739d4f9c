#pragma once
// The intro: the tutorial run. Its controller welcomes the hero, keeps the intro's own music
// until he first holds a weapon, feeds the spawners without end, and once the fight has worn
// him down to a fifth of his health makes him safe, ends the waves and throws up from every
// spawner the chain key that opens the finish's nook.

#include "core/game.h"

namespace qx3 {

// The controller's frame timers: the welcome banner, and the end of the fight.
inline constexpr int timer_intro_welcome = 0;
inline constexpr int timer_intro_end = 3;
inline constexpr int intro_welcome_delay = 30;

class controller_intro : public Instance {
public:
    QX3_KIND(controller_intro, Instance)

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void describe(ValueMap& fields) const override;

    // The intro record; the weapon the hero holds is the game's `intro_weapon`, which his
    // respawn reads. `ambient`: he has not held a weapon yet. `spawn`: every spawner's
    // number of enemies, `none` for without limit. `win`: the fight is over, the finish open.
    bool ambient = true;
    int spawn = none;
    bool win = false;
    // The last finish arrow made over a spawner, `none` for none.
    Id particle_arrow = none;
};

// Made by the level controller in intro mode.
void controller_intro_create(Game& g);
// The intro's fight is over (false outside the intro), and its opening phase runs.
bool sc_intro_win(Game& g);
bool sc_intro_ambient(Game& g);

} // namespace qx3
