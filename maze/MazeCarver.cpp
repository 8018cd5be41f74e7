#include "maze/MazeCarver.h"

#include "maze/FlatSteps.h"
#include "maze/RunningSeries.h"
#include "maze/StyleRules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

namespace orbivane {

void HexRules::fillInitialGrid(ByteGrid& page, const GridDims& d)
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
    const int stride = page.stride();
    std::uint8_t* cells = page.data();
    const auto fillRow = [&](int y, const Piece& piece) {
        std::uint8_t* row = cells + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x <= d.MaxX; x += 8)
            std::memcpy(row + x, piece.data(), static_cast<std::size_t>(std::min(8, d.MaxX + 1 - x)));
    };
    const std::array<const Piece*, 5> firstRows{&Border, &Odd, &Even, &Odd, &Inner};
    for (int y = 0; y <= 4; ++y)
        fillRow(y, *firstRows[static_cast<std::size_t>(y)]);
    for (int y = 5; y < d.MaxY; ++y)
        std::memcpy(cells + static_cast<std::ptrdiff_t>(y) * stride, cells + static_cast<std::ptrdiff_t>(y - 4) * stride,
                    static_cast<std::size_t>(stride));
    std::memcpy(cells + static_cast<std::ptrdiff_t>(d.MaxY) * stride, cells, static_cast<std::size_t>(stride));
}

namespace {

template <class Rules>
using Steps = FlatSteps<Rules::Table>;

// The carver and the solver reach the grid through raw offsets; the grid and the stack are
// checked against the dimensions once per call instead of at every step.
void checkFits([[maybe_unused]] const GridDims& d, [[maybe_unused]] const ByteGrid& page,
               [[maybe_unused]] std::span<StackRecord> stack)
{
    assert(page.maxX() == d.MaxX && page.maxY() == d.MaxY);
    assert(stack.size() > static_cast<std::size_t>(d.CellCount));
}

// A cell's flat index together with its coordinates, so that the tests against the grid's
// bounds need no division.
struct Cursor {
    int pos;
    int x;
    int y;

    Cursor(const ByteGrid& page, Position at) : pos(at.y * page.stride() + at.x), x(at.x), y(at.y) {}

    // Moves to the neighbour cell in base direction b (sign 1) or back from it (sign -1).
    template <class Rules>
    void step(const Steps<Rules>& steps, int b, int sign)
    {
        pos += sign * 2 * steps.link(b);
        x += sign * 2 * Steps<Rules>::baseDX(b);
        y += sign * 2 * Steps<Rules>::baseDY(b);
    }

    // Whether the neighbour cell in base direction b is inside 1..MaxX x 1..MaxY (first = 1),
    // or inside 0..MaxX x 0..MaxY (first = 0). A step with no x (or y) part needs no x (or y)
    // test, since the cell itself is inside.
    template <class Rules>
    bool neighbourInside(const GridDims& d, int b, int first) const
    {
        const int dx = Steps<Rules>::baseDX(b);
        const int dy = Steps<Rules>::baseDY(b);
        const auto within = [first](int v, int max) {
            return static_cast<unsigned>(v - first) <= static_cast<unsigned>(max - first);
        };
        return (dx == 0 || within(x + 2 * dx, d.MaxX)) & (dy == 0 || within(y + 2 * dy, d.MaxY));
    }
};

// A permutation row for a cell first entered: outputs at or above R are drawn again.
template <class Rules>
int drawRow(RunningSeries<Rules::M>& series)
{
    int row = series.next();
    while (row >= Rules::R)
        row = series.next();
    return row;
}

// The base directions in which the carver's cell has a neighbour inside the grid that is not
// reached yet, as a bit mask. For a neighbour outside the cell itself is read, which is open.
template <class Rules>
[[gnu::always_inline]] inline unsigned unreachedNeighbours(const GridDims& d, const Steps<Rules>& steps,
                                                           const std::uint8_t* cells, const Cursor& at)
{
    unsigned mask = 0;
#pragma GCC unroll 8
    for (int b = 0; b < Rules::K; ++b) {
        const int neighbour = at.neighbourInside<Rules>(d, b, 1) ? at.pos + 2 * steps.link(b) : at.pos;
        mask |= static_cast<unsigned>(cells[neighbour] == cell::Hedge) << b;
    }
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
void carve(const GridDims& d, const Digits& digits, ByteGrid& page, std::span<StackRecord> stack)
{
    checkFits(d, page, stack);
    const Steps<Rules> steps(page.stride());
    std::uint8_t* cells = page.data();

    Series start = Series::start(digits);
    Rules::fillInitialGrid(page, d);
    Cursor at(page, Rules::carverStart(start, d));
    RunningSeries<Rules::M> series(start);
    cells[at.pos] = cell::Open;
    int sp = -1;

    for (;;) {
        int row = drawRow<Rules>(series);
        int p = firstFrom<Rules>(unreachedNeighbours<Rules>(d, steps, cells, at), row, 0);
        while (p == Rules::K) {
            if (sp < 0) {
                cells[Cursor(page, Rules::entrance(d)).pos] = cell::Route;
                cells[Cursor(page, Rules::exit(d)).pos] = cell::Open;
                return;
            }
            const StackRecord back = stack[static_cast<std::size_t>(sp--)];
            row = back.row;
            at.step<Rules>(steps, Steps<Rules>::base(row, back.position), -1);
            p = firstFrom<Rules>(unreachedNeighbours<Rules>(d, steps, cells, at), row, back.position + 1);
        }

        const int b = Steps<Rules>::base(row, p);
        stack[static_cast<std::size_t>(++sp)] =
            StackRecord{static_cast<std::uint8_t>(p), static_cast<std::int16_t>(row)};
        cells[at.pos + steps.link(b)] = cell::Open;
        at.step<Rules>(steps, b, 1);
        cells[at.pos] = cell::Open;
    }
}

// The base directions in which the cell at pos has an open link, as a bit mask. A cell's
// links all lie inside the grid.
template <class Rules>
unsigned openLinks(const Steps<Rules>& steps, const std::uint8_t* cells, int pos)
{
    unsigned mask = 0;
#pragma GCC unroll 8
    for (int b = 0; b < Rules::K; ++b)
        mask |= static_cast<unsigned>(cells[pos + steps.link(b)] == cell::Open) << b;
    return mask;
}

// Hedges beside a route cell that face the outside of the grid or another route cell.
template <class Rules>
int weight(const GridDims& d, const Steps<Rules>& steps, const std::uint8_t* cells, const Cursor& at)
{
    int w = 0;
#pragma GCC unroll 8
    for (int b = 0; b < Rules::K; ++b) {
        const bool inside = at.neighbourInside<Rules>(d, b, 0);
        const bool hedge = cells[at.pos + steps.link(b)] == cell::Hedge;
        const bool facesRoute = cells[inside ? at.pos + 2 * steps.link(b) : at.pos] == cell::Route;
        w += hedge & (!inside | facesRoute);
    }
    return w;
}

// Depth-first walk from the start cell through the open links, in the base order; dead ends
// are reopened, so what stays 1 is the route out through the exit link.
template <class Rules>
SolveResult solve(const GridDims& d, ByteGrid& page, std::span<StackRecord> stack)
{
    checkFits(d, page, stack);
    const Steps<Rules> steps(page.stride());
    std::uint8_t* cells = page.data();

    Cursor at(page, Rules::solverStart(d));
    cells[at.pos] = cell::Route;
    int sp = -1;
    unsigned untried = ~0U; // the base directions this cell has not tried yet
    for (;;) {
        const unsigned open = openLinks<Rules>(steps, cells, at.pos) & untried;
        if (open == 0) {
            if (sp < 0)
                break; // no way out: only a grid the carver did not make gets here
            const int p = stack[static_cast<std::size_t>(sp--)].position;
            cells[at.pos] = cell::Open;
            cells[at.pos - steps.link(p)] = cell::Open;
            at.step<Rules>(steps, p, -1);
            untried = ~0U << (p + 1);
            continue;
        }
        const int p = std::countr_zero(open);
        cells[at.pos + steps.link(p)] = cell::Route;
        const int y2 = at.y + 2 * Steps<Rules>::baseDY(p);
        if (y2 <= d.MaxY) {
            stack[static_cast<std::size_t>(++sp)].position = static_cast<std::uint8_t>(p);
            at.step<Rules>(steps, p, 1);
            cells[at.pos] = cell::Route;
        }
        if (y2 >= d.MaxY)
            break;
        untried = ~0U;
    }

    SolveResult result{1, 0};
    at = Cursor(page, Rules::routeEnd(d));
    while (sp >= 0) {
        result.score += weight<Rules>(d, steps, cells, at);
        at.step<Rules>(steps, stack[static_cast<std::size_t>(sp--)].position, -1);
        ++result.length;
    }
    result.score += weight<Rules>(d, steps, cells, at);
    return result;
}

} // namespace

void CarveSquare(const GridDims& dims, const Digits& digits, ByteGrid& Page, std::span<StackRecord> Stack)
{
    carve<SquareRules>(dims, digits, Page, Stack);
}

void CarveHex(const GridDims& dims, const Digits& digits, ByteGrid& Page, std::span<StackRecord> Stack)
{
    carve<HexRules>(dims, digits, Page, Stack);
}

SolveResult SolveSquare(const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack)
{
    return solve<SquareRules>(dims, Page, Stack);
}

SolveResult SolveHex(const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack)
{
    return solve<HexRules>(dims, Page, Stack);
}

void Carve(MazeStyle style, const GridDims& dims, const Digits& digits, ByteGrid& Page, std::span<StackRecord> Stack)
{
    WithStyleRules(style, [&](auto rules) { carve<decltype(rules)>(dims, digits, Page, Stack); });
}

SolveResult Solve(MazeStyle style, const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack)
{
    return WithStyleRules(style, [&](auto rules) { return solve<decltype(rules)>(dims, Page, Stack); });
}

} // namespace orbivane
