/*
 * Chooses a maze by carving and solving candidates on the calling thread, starting from the seed's
 * mixed digits, until a time budget is spent. Each candidate reuses one CandidateGrid and is
 * offered to a BestCandidate before NextDigits moves to the next digits. The winner is then carved
 * and solved again into the page by MakeChosenMaze.
 */
#include "maze/MazeChooser.h"

#include "maze/BestCandidate.h"
#include "maze/StyleRules.h"

namespace orbivane {

void FitChooserGrids(const GridDims& dims, ByteGrid& page, std::vector<StackRecord>& stack)
{
    if (page.maxX() != dims.MaxX || page.maxY() != dims.MaxY)
        page.resize(dims.MaxY, dims.MaxX);
    // The carver asserts that the stack holds more records than there are cells, so CellCount + 1
    // is the least size that passes.
    const auto records = static_cast<std::size_t>(dims.CellCount) + 1;
    // The stack only grows here, so a larger stack from an earlier grid is kept as it is.
    if (stack.size() < records)
        stack.resize(records);
}

namespace {

template <class Rules>
MazeChoice choose(std::string_view seed, const GridDims& dims, ByteGrid& page, std::vector<StackRecord>& stack,
                  double budget, SecondsClock& clock)
{
    FitChooserGrids(dims, page, stack);
    Digits d = SeedDigits(seed);
    MixDigits(d);
    BestCandidate best(d, dims.CellCount, Rules::ScoreFactor);
    CandidateGrid grid;
    MazeChoice choice;
    const double t0 = clock.secondsSinceMidnight();
    for (;;) {
        CarveCandidate(Rules::Style, dims, d, grid, stack);
        best.offer(d, SolveCandidate(Rules::Style, dims, grid, stack));
        ++choice.candidates;
        NextDigits(d);
        const double elapsed = clock.secondsSinceMidnight() - t0;
        // The budget is tested only after a candidate, so at least one is always tried. A negative
        // elapsed time means the clock passed midnight and restarted from zero.
        if (elapsed >= budget || elapsed < 0)
            break;
    }
    choice.digits = best.digits();
    // Candidates were carved in a scratch grid, so the winner is carved and solved once more to
    // leave its maze and route in the page.
    choice.route = MakeChosenMaze(Rules::Style, dims, choice.digits, page, stack);
    return choice;
}

} // namespace

SolveResult MakeChosenMaze(MazeStyle style, const GridDims& dims, const Digits& digits, ByteGrid& Page,
                           std::vector<StackRecord>& Stack)
{
    FitChooserGrids(dims, Page, Stack);
    Carve(style, dims, digits, Page, Stack);
    return Solve(style, dims, Page, Stack);
}

MazeChoice ChooseSquareMaze(std::string_view seed, const GridDims& dims, ByteGrid& Page, std::vector<StackRecord>& Stack,
                            double budgetSeconds, SecondsClock& clock)
{
    return choose<SquareRules>(seed, dims, Page, Stack, budgetSeconds, clock);
}

MazeChoice ChooseHexMaze(std::string_view seed, const GridDims& dims, ByteGrid& Page, std::vector<StackRecord>& Stack,
                         double budgetSeconds, SecondsClock& clock)
{
    return choose<HexRules>(seed, dims, Page, Stack, budgetSeconds, clock);
}

MazeChoice ChooseMaze(MazeStyle style, std::string_view seed, const GridDims& dims, ByteGrid& Page,
                      std::vector<StackRecord>& Stack, double budgetSeconds, SecondsClock& clock)
{
    return WithStyleRules(style, [&](auto rules) {
        return choose<decltype(rules)>(seed, dims, Page, Stack, budgetSeconds, clock);
    });
}

} // namespace orbivane
