#pragma once
// The blood marks of the level room in play: the bloodied traps and the marks of the static
// walls, cell by cell. They are live from the room's start until they are saved for a
// restart or cleared, and no mark is taken or drawn while they are not.

#include "engine/instance.h"

#include <array>
#include <utility>
#include <vector>

namespace qx3 {

struct MarkRecord {
    bool live = false;
    // One pair per bloodied trap: its id and its colour.
    std::vector<std::pair<Id, Color>> mark_trap_list;
    // The room's 48-px cells, row by row.
    int columns = 0, rows = 0;
    // Per cell: 0 where no static wall takes marks, 1 ready, 2 to 8 counting down the
    // contacts after a recent mark.
    std::vector<int> mark_wall_grid_timer;
    // Per face of a wall (right, left, bottom, top): its layer and each cell's picture, 0
    // for none.
    std::array<int, 4> mark_wall_layer{};
    std::array<std::vector<int>, 4> mark_wall_grid_id;
};

} // namespace qx3
