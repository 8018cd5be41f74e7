/*
 * Follows the cells marked Route in the maze's Page from a fixed start, two grid steps per move,
 * and turns each move into the key of its direction. A move is taken only where the cell between
 * the two positions is Route and the move does not land back on the position just left.
 */
#pragma once

#include "maze/DirectionTables.h"
#include "maze/Maze.h"

#include <Qt>

#include <vector>

namespace orbivane::testing_support {

// The keys that walk the solution route of Page from the entrance out through the exit.
inline std::vector<Qt::Key> routeKeys(const Maze& m, bool honeycomb)
{
    static const Qt::Key classicKeys[] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
    static const Qt::Key hexKeys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    std::vector<Qt::Key> keys;
    // Start positions are (3, 2) for honeycomb and (1, 1) for classic.
    int x = honeycomb ? 3 : 1;
    int y = honeycomb ? 2 : 1;
    int px = x;
    // The previous position starts above the grid, with a negative y, so no first move can count
    // as a step back.
    int py = -y;
    // The walk ends once y reaches the grid's MaxY.
    while (y < m.Dims.MaxY) {
        for (int p = 0; p < (honeycomb ? 6 : 4); ++p) {
            const int dx = honeycomb ? HexDX[static_cast<std::size_t>(p)] : SquareDX[static_cast<std::size_t>(p)];
            const int dy = honeycomb ? HexDY[static_cast<std::size_t>(p)] : SquareDY[static_cast<std::size_t>(p)];
            // The in-between cell decides whether a move is open. Landing on the previous position
            // is skipped, so the route is never walked back.
            if (m.Page(y + dy, x + dx) != cell::Route || (x + 2 * dx == px && y + 2 * dy == py))
                continue;
            // Direction p indexes both the offset tables and the key table, so their orders must
            // agree.
            keys.push_back(honeycomb ? hexKeys[p] : classicKeys[p]);
            px = x;
            py = y;
            x += 2 * dx;
            y += 2 * dy;
            break;
        }
    }
    return keys;
}

} // namespace orbivane::testing_support
