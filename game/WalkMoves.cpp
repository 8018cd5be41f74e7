/*
 * Turns a walk's Trail into a string of step directions, one digit per step, and checks or replays
 * such strings. MoveWriter follows the Route cells from the start cell. At each cell it first goes
 * into every abandoned branch and back out. Replayed through TakeWalkStep, a step into a branch
 * marks that cell Route, and the step back marks it Abandoned again. CheckMoves replays the moves
 * on a fresh walk and reports the first bad one.
 */
#include "game/WalkMoves.h"

#include "game/StyleKits.h"
#include "game/Walk.h"
#include "maze/NewMazeSequence.h"

#include <vector>

namespace orbivane {

namespace {

// Builds the moves: at each cell, its abandoned branches first, then on along the path.
class MoveWriter {
public:
    MoveWriter(const WalkState& walk, const GridDims& dims, const StyleKit& kit)
        : walk_(walk), dims_(dims), steps_(kit.steps()), seen_(static_cast<std::size_t>(walk.Trail.size()), false)
    {
    }

    std::string write(GridCell start)
    {
        GridCell at = start;
        mark(at);
        for (;;) {
            branches(at);
            // The next unseen Route neighbour carries the path on; with none left, the moves are
            // complete.
            const int next = neighbour(at, cell::Route);
            if (next < 0)
                return moves_;
            // Each move is the character '0' plus its direction's index.
            moves_ += static_cast<char>('0' + next);
            at = beyond(at, next);
            mark(at);
        }
    }

private:
    // Into each unseen abandoned neighbour and back, depth first, without recursion.
    void branches(GridCell root)
    {
        struct Frame {
            GridCell at;
            int back; // the direction back to where it was entered from; -1 for the root
        };
        std::vector<Frame> stack{{root, -1}};
        while (!stack.empty()) {
            const Frame top = stack.back();
            const int d = neighbour(top.at, cell::Abandoned);
            if (d < 0) {
                stack.pop_back();
                // Popping the root writes no move, because the writer is already standing on it.
                if (top.back >= 0)
                    moves_ += static_cast<char>('0' + top.back);
                continue;
            }
            moves_ += static_cast<char>('0' + d);
            const GridCell into = beyond(top.at, d);
            mark(into);
            // The frame keeps the opposite direction, so popping it writes the step back to the
            // cell it came from.
            stack.push_back({into, opposite(d)});
        }
    }

    // The first direction from at, through an open link, to an unseen cell of the trail mark.
    int neighbour(GridCell at, std::uint8_t mark) const
    {
        for (std::size_t d = 0; d < steps_.DX.size(); ++d) {
            const int lx = at.x + steps_.DX[d];
            const int ly = at.y + steps_.DY[d];
            const int cx = lx + steps_.DX[d];
            const int cy = ly + steps_.DY[d];
            // Only cells strictly inside the grid are looked at, so the moves never include the
            // step out through the exit. A hedge on the link between the cells also blocks the
            // way.
            if (cx <= 0 || cx >= dims_.MaxX || cy <= 0 || cy >= dims_.MaxY || walk_.Trail(ly, lx) == cell::Hedge)
                continue;
            // seen keeps the writer from entering a cell twice, including the cell it came from.
            if (walk_.Trail(cy, cx) == mark && !seen(GridCell{cx, cy}))
                return static_cast<int>(d);
        }
        return -1;
    }

    int opposite(int d) const
    {
        for (std::size_t o = 0; o < steps_.DX.size(); ++o)
            if (steps_.DX[o] == -steps_.DX[static_cast<std::size_t>(d)] && steps_.DY[o] == -steps_.DY[static_cast<std::size_t>(d)])
                return static_cast<int>(o);
        // When the table has no opposite direction, d itself is returned.
        return d;
    }

    GridCell beyond(GridCell at, int d) const
    {
        return {at.x + 2 * steps_.DX[static_cast<std::size_t>(d)], at.y + 2 * steps_.DY[static_cast<std::size_t>(d)]};
    }

    std::size_t index(GridCell c) const { return static_cast<std::size_t>(c.y) * (dims_.MaxX + 1) + c.x; }
    bool seen(GridCell c) const { return seen_[index(c)]; }
    void mark(GridCell c) { seen_[index(c)] = true; }

    const WalkState& walk_;
    const GridDims& dims_;
    StepTable steps_;
    std::vector<bool> seen_;
    std::string moves_;
};

} // namespace

std::string WalkMoves(const WalkState& walk, const Maze& maze, const StyleKit& kit)
{
    // A walk of another grid gives no moves.
    if (walk.Trail.empty() || walk.Trail.maxX() != maze.Dims.MaxX || walk.Trail.maxY() != maze.Dims.MaxY)
        return {};
    return MoveWriter(walk, maze.Dims, kit).write(kit.startCell());
}

std::string CheckMoves(const Maze& maze, const StyleKit& kit, double hedgeThickness, std::string_view moves)
{
    if (maze.Page.empty())
        return "there is no maze to walk";
    // More than two moves per cell is refused before any step is taken.
    if (moves.size() > 2 * static_cast<std::size_t>(maze.Dims.CellCount))
        return "more moves than the maze allows (" + std::to_string(moves.size()) + ")";
    const auto directions = static_cast<int>(kit.steps().DX.size());
    WalkState walk;
    StartWalk(walk, maze, kit, hedgeThickness);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Any character outside '0' up to '0' plus the number of directions minus one is refused.
        const int d = moves[i] - '0';
        if (d < 0 || d >= directions)
            return "move " + std::to_string(i + 1) + " is not a direction";
        const WalkStep step = TakeWalkStep(walk, maze.Dims, kit, d);
        if (step.kind == WalkStep::Kind::Blocked)
            return "move " + std::to_string(i + 1) + " goes through a hedge";
        // Kept moves never go out through the exit, so a move that leaves the maze is an error.
        if (step.kind == WalkStep::Kind::Out)
            return "move " + std::to_string(i + 1) + " leaves the maze";
    }
    return {};
}

std::string CheckSavedWalk(const SavedWalk& walk)
{
    Maze maze;
    if (!MakeMazeFromCode(maze, walk.code))
        return "its maze cannot be made";
    // The check reads only the kinds of the steps, and those depend on Trail alone, not on the
    // hedge thickness.
    return CheckMoves(maze, KitFor(walk.code.Style), 0.3, walk.moves);
}

void ReplayMoves(WalkState& walk, const Maze& maze, const StyleKit& kit, double hedgeThickness, std::string_view moves)
{
    StartWalk(walk, maze, kit, hedgeThickness);
    // Each move is taken as it stands: nothing is checked, and a blocked step or the exit does not
    // stop the replay.
    for (const char move : moves)
        TakeWalkStep(walk, maze.Dims, kit, move - '0');
}

} // namespace orbivane
