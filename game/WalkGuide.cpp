#include "game/WalkGuide.h"

#include <deque>
#include <vector>

namespace orbivane {

namespace {

struct Cell {
    int x = 0;
    int y = 0;
};

// The way out from one cell: for every cell reached, the direction it was first stepped into
// from and its distance in steps; the exit is reached from exitFrom.
struct WayOut {
    std::vector<int> firstDirection; // by position, -1 where not reached
    std::optional<Cell> exitFrom;
    int steps = 0; // to the exit, the step out included
};

WayOut searchFrom(const Maze& maze, Cell start, const StyleKit& kit)
{
    const GridDims& d = maze.Dims;
    const StepTable table = kit.steps();
    const auto index = [&](Cell c) { return static_cast<std::size_t>(c.y * (d.MaxX + 1) + c.x); };
    WayOut way;
    way.firstDirection.assign(static_cast<std::size_t>((d.MaxX + 1) * (d.MaxY + 1)), -1);
    std::vector<int> distance(way.firstDirection.size(), -1);
    distance[index(start)] = 0;
    std::deque<Cell> queue{start};
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        for (std::size_t dir = 0; dir < table.DX.size(); ++dir) {
            const int wx = c.x + table.DX[dir];
            const int wy = c.y + table.DY[dir];
            // As the walk moves: never through the side borders nor back out of the entrance.
            if (wx <= 0 || wx >= d.MaxX || wy <= 0 || wy > d.MaxY || maze.Page(wy, wx) == cell::Hedge)
                continue;
            const Cell next{wx + table.DX[dir], wy + table.DY[dir]};
            const int first = distance[index(c)] == 0 ? static_cast<int>(dir) : way.firstDirection[index(c)];
            if (next.y >= d.MaxY) {
                way.exitFrom = c;
                way.steps = distance[index(c)] + 1;
                way.firstDirection[index(start)] = first;
                return way;
            }
            if (distance[index(next)] >= 0)
                continue;
            distance[index(next)] = distance[index(c)] + 1;
            way.firstDirection[index(next)] = first;
            queue.push_back(next);
        }
    }
    return way;
}

} // namespace

int ShortestRouteSteps(const Maze& maze, const StyleKit& kit)
{
    if (maze.Page.empty())
        return 0;
    const GridCell start = kit.startCell();
    return searchFrom(maze, {start.x, start.y}, kit).steps;
}

std::optional<int> NextStepTowardsExit(const Maze& maze, const WalkState& walk, const StyleKit& kit)
{
    if (maze.Page.empty() || walk.PosY >= maze.Dims.MaxY)
        return std::nullopt;
    const Cell at{walk.PosX, walk.PosY};
    const WayOut way = searchFrom(maze, at, kit);
    if (!way.exitFrom)
        return std::nullopt;
    const int first = way.firstDirection[static_cast<std::size_t>(at.y * (maze.Dims.MaxX + 1) + at.x)];
    return first >= 0 ? std::optional<int>(first) : std::nullopt;
}

} // namespace orbivane
