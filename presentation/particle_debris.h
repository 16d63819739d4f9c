#pragma once
// Pieces thrown by hits and deaths that fly and fall: blood drops, meat, and dropped gear.
// Their steps and timers hold still while the game is paused, and so does their fall; meat
// and gear keep turning.

#include "world/entity.h"

namespace qx3 {

// Falls by its own gravity while the game runs and not at all while it is paused.
class falling_piece : public Entity {
public:
    QX3_KIND(falling_piece, Entity)

    void on_begin_step() override;

    double gravity_own = 0;
};

// A drop of blood, a disc of its colour that shrinks away once it has flown a while.
class particle_blood : public falling_piece {
public:
    QX3_KIND(particle_blood, falling_piece)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    bool stops_while_paused() const override { return true; }

    Color color = c_white;
    double size = 1;
    bool shrinking = false;
};

// A piece of meat thrown up from a death, leaving a trail of blood as it turns.
class particle_meat : public falling_piece {
public:
    QX3_KIND(particle_meat, falling_piece)

    static constexpr int life = 180;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_outside_room() override;

    // The least scale it shrinks to.
    double scale = 1;
    double turn = 0;
};

// A dropped weapon or cap, turning as it falls out of the room.
class particle_drop : public falling_piece {
public:
    QX3_KIND(particle_drop, falling_piece)

    void on_create() override;
    void on_step() override;
    void on_outside_room() override;

    double turn = 0;
};

} // namespace qx3
