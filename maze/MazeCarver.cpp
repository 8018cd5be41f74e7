#include "maze/MazeCarver.h"

#include "maze/FlatSteps.h"
#include "maze/RunningSeries.h"
#include "maze/StyleRules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

namespace orbivane {

void HexRules::fillInitialGrid(std::uint8_t* cells, int stride, const GridDims& d)
{
    // Each kind of row repeats every eight positions, and the rows repeat every four, except
    // that the far and near border rows have no piece at x = 7 (mod 8): build rows 0 to 4 from
    // their eight-position pieces, then copy. Every candidate starts here, so no position is
    // worked out one by one.
    constexpr std::uint8_t H = cell::Hedge;
    constexpr std::uint8_t O = cell::Open;
    using Piece = std::array<std::uint8_t, 8>;
    static constexpr Piece Border{O, O, H, H, H, O, O, O};
    static constexpr Piece Inner{O, O, H, H, H, O, O, H};
    static constexpr Piece Odd{O, H, O, O, O, H, O, O};
    static constexpr Piece Even{H, O, O, H, O, O, H, H};
    const auto fillRow = [&](int y, const Piece& piece) {
        std::uint8_t* row = cells + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x <= d.MaxX; x += 8)
            std::memcpy(row + x, piece.data(), static_cast<std::size_t>(std::min(8, d.MaxX + 1 - x)));
    };
    const std::array<const Piece*, 5> firstRows{&Border, &Odd, &Even, &Odd, &Inner};
    for (int y = 0; y <= 4; ++y)
        fillRow(y, *firstRows[static_cast<std::size_t>(y)]);
    const auto width = static_cast<std::size_t>(d.MaxX) + 1;
    for (int y = 5; y < d.MaxY; ++y)
        std::memcpy(cells + static_cast<std::ptrdiff_t>(y) * stride, cells + static_cast<std::ptrdiff_t>(y - 4) * stride, width);
    std::memcpy(cells + static_cast<std::ptrdiff_t>(d.MaxY) * stride, cells, width);
}

namespace {

template <class Rules>
using Steps = FlatSteps<Rules::Table>;

// The carver and the solver reach the grid through raw offsets; the stack is checked against
// the dimensions once per call instead of at every step.
void checkFits([[maybe_unused]] const GridDims& d, [[maybe_unused]] std::span<StackRecord> stack)
{
    assert(stack.size() > static_cast<std::size_t>(d.CellCount));
}

int offsetOf(const CandidateGrid& grid, Position at) { return at.y * grid.stride() + at.x; }

// A permutation row for a cell first entered: outputs at or above R are drawn again.
template <class Rules>
int drawRow(RunningSeries<Rules::M>& series)
{
    int row = series.next();
    while (row >= Rules::R)
        row = series.next();
    return row;
}

// The base directions in which the cell at pos has a neighbour not reached yet, as a bit
// mask. A neighbour outside the grid lies on the margin, which is never a hedge.
template <class Rules>
[[gnu::always_inline]] inline unsigned unreachedNeighbours(const Steps<Rules>& steps, const std::uint8_t* cells, int pos)
{
    unsigned mask = 0;
#pragma GCC unroll 8
    for (int b = 0; b < Rules::K; ++b)
        mask |= static_cast<unsigned>(cells[pos + 2 * steps.link(b)] == cell::Hedge) << b;
    return mask;
}

// The first position from p on, in the order of permutation row `row`, whose base direction
// is in the mask; K when there is none. No branch but on the answer, which is the maze's
// randomness and cannot be predicted anyway.
template <class Rules>
int firstFrom(unsigned mask, int row, int p)
{
    unsigned positions = 0;
#pragma GCC unroll 8
    for (int q = 0; q < Rules::K; ++q)
        positions |= ((mask >> Steps<Rules>::base(row, q)) & 1U) << q;
    positions &= ~0U << p;
    return positions == 0 ? Rules::K : std::countr_zero(positions);
}

// Depth-first carving: a cell first entered draws a permutation row; a cell returned to by
// backing up goes on with its own row from the next position.
template <class Rules>
void carve(const GridDims& d, const Digits& digits, CandidateGrid& grid, std::span<StackRecord> stack)
{
    checkFits(d, stack);
    grid.fit(d);
    const Steps<Rules> steps(grid.stride());
    std::uint8_t* cells = grid.origin();

    Series start = Series::start(digits);
    Rules::fillInitialGrid(cells, grid.stride(), d);
    int at = offsetOf(grid, Rules::carverStart(start, d));
    RunningSeries<Rules::M> series(start);
    cells[at] = cell::Open;
    int sp = -1;

    for (;;) {
        int row = drawRow<Rules>(series);
        int p = firstFrom<Rules>(unreachedNeighbours<Rules>(steps, cells, at), row, 0);
        while (p == Rules::K) {
            if (sp < 0) {
                cells[offsetOf(grid, Rules::entrance(d))] = cell::Route;
                cells[offsetOf(grid, Rules::exit(d))] = cell::Open;
                return;
            }
            const StackRecord back = stack[static_cast<std::size_t>(sp--)];
            row = back.row;
            at -= 2 * steps.link(Steps<Rules>::base(row, back.position));
            p = firstFrom<Rules>(unreachedNeighbours<Rules>(steps, cells, at), row, back.position + 1);
        }

        const int link = steps.link(Steps<Rules>::base(row, p));
        stack[static_cast<std::size_t>(++sp)] =
            StackRecord{static_cast<std::uint8_t>(p), static_cast<std::int16_t>(row)};
        cells[at + link] = cell::Open;
        at += 2 * link;
        cells[at] = cell::Open;
    }
}

// The base directions in which the cell at pos has an open link, as a bit mask.
template <class Rules>
unsigned openLinks(const Steps<Rules>& steps, const std::uint8_t* cells, int pos)
{
    unsigned mask = 0;
#pragma GCC unroll 8
    for (int b = 0; b < Rules::K; ++b)
        mask |= static_cast<unsigned>(cells[pos + steps.link(b)] == cell::Open) << b;
    return mask;
}

// Hedges beside a route cell that face the outside of the grid (the margin, which is route)
// or another route cell.
template <class Rules>
int weight(const Steps<Rules>& steps, const std::uint8_t* cells, int pos)
{
    int w = 0;
#pragma GCC unroll 8
    for (int b = 0; b < Rules::K; ++b) {
        const bool hedge = cells[pos + steps.link(b)] == cell::Hedge;
        const bool facesRoute = cells[pos + 2 * steps.link(b)] == cell::Route;
        w += hedge & facesRoute;
    }
    return w;
}

// Depth-first walk from the start cell through the open links, in the base order; dead ends
// are reopened, so what stays 1 is the route out through the exit link.
template <class Rules>
SolveResult solve(const GridDims& d, CandidateGrid& grid, std::span<StackRecord> stack)
{
    checkFits(d, stack);
    const Steps<Rules> steps(grid.stride());
    std::uint8_t* cells = grid.origin();

    const Position start = Rules::solverStart(d);
    int at = offsetOf(grid, start);
    int y = start.y;
    cells[at] = cell::Route;
    int sp = -1;
    unsigned untried = ~0U; // the base directions this cell has not tried yet
    for (;;) {
        const unsigned open = openLinks<Rules>(steps, cells, at) & untried;
        if (open == 0) {
            if (sp < 0)
                break; // no way out: only a grid the carver did not make gets here
            const int p = stack[static_cast<std::size_t>(sp--)].position;
            cells[at] = cell::Open;
            cells[at - steps.link(p)] = cell::Open;
            at -= 2 * steps.link(p);
            y -= 2 * Steps<Rules>::baseDY(p);
            untried = ~0U << (p + 1);
            continue;
        }
        const int p = std::countr_zero(open);
        cells[at + steps.link(p)] = cell::Route;
        const int y2 = y + 2 * Steps<Rules>::baseDY(p);
        if (y2 <= d.MaxY) {
            stack[static_cast<std::size_t>(++sp)].position = static_cast<std::uint8_t>(p);
            at += 2 * steps.link(p);
            y = y2;
            cells[at] = cell::Route;
        }
        if (y2 >= d.MaxY)
            break;
        untried = ~0U;
    }

    SolveResult result{1, 0};
    at = offsetOf(grid, Rules::routeEnd(d));
    while (sp >= 0) {
        result.score += weight<Rules>(steps, cells, at);
        at -= 2 * steps.link(stack[static_cast<std::size_t>(sp--)].position);
        ++result.length;
    }
    result.score += weight<Rules>(steps, cells, at);
    return result;
}

// A page's carver and solver work in a candidate grid of their own, copied back.
template <class Rules>
void carvePage(const GridDims& d, const Digits& digits, ByteGrid& page, std::span<StackRecord> stack)
{
    CandidateGrid grid;
    carve<Rules>(d, digits, grid, stack);
    grid.copyTo(page);
}

template <class Rules>
SolveResult solvePage(const GridDims& d, ByteGrid& page, std::span<StackRecord> stack)
{
    CandidateGrid grid;
    grid.copyFrom(d, page);
    const SolveResult result = solve<Rules>(d, grid, stack);
    grid.copyTo(page);
    return result;
}

} // namespace

void CarveSquare(const GridDims& dims, const Digits& digits, ByteGrid& Page, std::span<StackRecord> Stack)
{
    carvePage<SquareRules>(dims, digits, Page, Stack);
}

void CarveHex(const GridDims& dims, const Digits& digits, ByteGrid& Page, std::span<StackRecord> Stack)
{
    carvePage<HexRules>(dims, digits, Page, Stack);
}

SolveResult SolveSquare(const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack)
{
    return solvePage<SquareRules>(dims, Page, Stack);
}

SolveResult SolveHex(const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack)
{
    return solvePage<HexRules>(dims, Page, Stack);
}

void Carve(MazeStyle style, const GridDims& dims, const Digits& digits, ByteGrid& Page, std::span<StackRecord> Stack)
{
    WithStyleRules(style, [&](auto rules) { carvePage<decltype(rules)>(dims, digits, Page, Stack); });
}

SolveResult Solve(MazeStyle style, const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack)
{
    return WithStyleRules(style, [&](auto rules) { return solvePage<decltype(rules)>(dims, Page, Stack); });
}

void CarveCandidate(MazeStyle style, const GridDims& dims, const Digits& digits, CandidateGrid& Grid,
                    std::span<StackRecord> Stack)
{
    WithStyleRules(style, [&](auto rules) { carve<decltype(rules)>(dims, digits, Grid, Stack); });
}

SolveResult SolveCandidate(MazeStyle style, const GridDims& dims, CandidateGrid& Grid, std::span<StackRecord> Stack)
{
    return WithStyleRules(style, [&](auto rules) { return solve<decltype(rules)>(dims, Grid, Stack); });
}

} // namespace orbivane
