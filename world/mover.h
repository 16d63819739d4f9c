#pragma once
// What moving walls, saws and lasers share: a speed and direction placed in the room,
// the two bounds their markers set along the way they travel, and the wait at each bound
// before they turn back.

#include "world/entity.h"

#include <array>
#include <optional>

namespace qx3 {

class Mover {
public:
    virtual ~Mover() = default;
    // The placed values of a mover.
    void read_mover(const ValueReader& values);

    int _index = none; // door group
    double _speed = 0;
    double _direction = 0;
    int reverse_index = none;
    int reverse_time = 1;
    // [low, high] along the way of travel; empty when open.
    std::array<std::optional<double>, 2> reverse;
    // Steps until it turns back; 0 or less when idle, `none` after a box stopped it.
    int alarm_reverse = 0;
    // The marker kind that bounds it.
    Kind reverse_name;
};

// The mover a body is, or nothing.
Mover* mover_of(Entity& self);

// `cmd_start`, `cmd_stop`, `cmd_reverse` or `cmd_step`, run as a mover.
void sc_motion_dinamic(Entity& self, int command);
// The mover's bounds from the markers of its kind that share its `reverse_index`.
void sc_reverse_set(Entity& self);
// Each unpaused step before the move: the wait at a bound, and landing exactly on one.
void sc_reverse_moving(Entity& self);

} // namespace qx3
