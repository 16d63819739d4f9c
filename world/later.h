#pragma once
// A deed put off for a number of steps, counted on the world's step numbers, so a deed one
// object arms for another falls due in the same step whichever of them steps first. A step
// the pause holds pushes it on by one.

#include "engine/world.h"

namespace qx3 {

class Later {
public:
    void arm(const World& w, int steps) { due_ = w.step_count() + steps; }
    void hold()
    {
        if (due_ >= 0)
            ++due_;
    }
    bool armed() const { return due_ >= 0; }
    // True once, in the first step it is checked at or after falling due.
    bool due(const World& w)
    {
        if (due_ < 0 || w.step_count() < due_)
            return false;
        due_ = -1;
        return true;
    }

private:
    long due_ = -1;
};

} // namespace qx3
