#pragma once
// A floating number over a body: the damage it took or the health it gained since its last
// number, or money picked up. It rises, then fades; it holds still while the game is paused.

#include "world/entity.h"

namespace qx3 {

class particle_numeric : public Entity {
public:
    QX3_KIND(particle_numeric, Entity)

    // A count of -999 marks an instant kill, which shows no number.
    static constexpr double instant_kill = -999;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    bool stops_while_paused() const override { return true; }
    void describe(ValueMap& fields) const override;

    double count = 0;
    Color color = c_white;
    // Unpaused steps lived.
    int _life = 0;
};

} // namespace qx3
