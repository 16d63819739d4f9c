#pragma once
// A uniform grid over the room that files every instance with a box under the cells the box
// covers, so a query looks at the few instances near it instead of all of them. Boxes
// beyond the room are filed under the edge cells, which keeps every query exact.

#include "engine/box.h"

#include <cstdint>
#include <vector>

namespace qx3 {

class Instance;

class CollisionGrid {
public:
    static constexpr double cell = 128;

    void reset(double width, double height);
    void insert(Instance* inst, const Box& box);
    void remove(Instance* inst, const Box& box);
    // Every instance filed near `box`, each once, in no particular order.
    void candidates(const Box& box, std::vector<Instance*>& out) const;

private:
    struct Span {
        int c0, r0, c1, r1;
    };
    // An instance under one of its cells, with the first cell it is filed under: a query
    // takes it only in the first of its cells that the query covers, so it is never
    // gathered twice and nothing needs sorting out.
    struct Entry {
        Instance* inst;
        int c0, r0;
    };
    Span span(const Box& box) const;

    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<Entry>> cells_{1};
};

} // namespace qx3
