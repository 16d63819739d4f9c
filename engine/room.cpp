/*
 * Reads and sets tiles stored row by row (column 3 of row 2 in 10 columns is cell 23); outside the
 * grid a read gives an empty cell and a write does nothing.
 */
#include "engine/room.h"

namespace qx3 {

TileCell TileGrid::at(int column, int row) const
{
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return {};
    return cells[static_cast<size_t>(row * columns + column)];
}

void TileGrid::set(int column, int row, TileCell cell)
{
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return;
    cells[static_cast<size_t>(row * columns + column)] = cell;
}

} // namespace qx3
