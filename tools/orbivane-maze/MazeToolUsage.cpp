/*
 * Builds the --help text from the limit constants the option parser uses, so the bounds it prints
 * follow those constants. The style choices come joined by "|" and appear in the synopsis, in the
 * daily-code form and in the --style line. The defaults printed for --budget, --cell, --thickness,
 * --perspective and --height are literals here that match the member initialisers of
 * MazeToolOptions, so changing a default means changing both.
 */
#include "tools/orbivane-maze/MazeToolUsage.h"

#include "tools/orbivane-maze/MazeToolOptions.h"
#include "game/StyleKits.h"

#include <string_view>

namespace orbivane {

std::string MazeToolUsage()
{
    const std::string styles = JoinedToolNames("|");
    const std::string candidates = std::to_string(MaxCandidates);
    const std::string work = std::to_string(MaxCandidateCells);
    // MaxGridCells is the largest value of the type of GridDims::CellCount, so this prints that
    // type's maximum.
    const std::string cells = std::to_string(MaxGridCells);
    const std::string budget = std::to_string(MaxBudgetSeconds);
    // Adjacent literals between the + signs merge into one literal, and each + has a std::string
    // on one side, because two literals cannot be added. The closing line's status 2 is BadUsage,
    // which RunMazeTool and main return for a refused command line.
    return "usage: orbivane-maze --style " + styles + " (--cols C --rows R | --area W H | --window small|large)\n"
           "                     --seed TEXT [--candidates N | --budget S] [--workers K] [--cell P] [--thickness T]\n"
           "                     [--png FILE|- [--perspective V] [--height H] [--divisors R,G,B] [--solution]]\n"
           "       orbivane-maze --code CODE [--window small|large] [--thickness T] [--png FILE|- ...]\n"
           "       orbivane-maze --daily YYYY-MM-DD --style " + styles + "\n"
           "       orbivane-maze --help\n"
           "Prints a maze chosen from the seed text: a summary line, then the grid rows, far side first.\n"
           "  --style " + styles + "  the square or the hexagonal style\n"
           "  --cols C --rows R          the grid size in cells (at most " + cells + " cells)\n"
           "  --area W H                 a drawing area in twips (1440 per inch), sized as the game does\n"
           "  --window small|large       the game window's layout (780x585 or 1000x750 pixels)\n"
           "  --seed TEXT                the seed text the maze is made from\n"
           "  --candidates N             try exactly N candidates (at most " + candidates + ",\n"
           "                             and N x cols x rows at most " + work + ")\n"
           "  --budget S                 otherwise choose for S seconds (default 0.25, at most " + budget + ")\n"
           "  --workers K                share the candidates out among K threads (default: the\n"
           "                             machine's, at most 8; at most " + std::to_string(MaxWorkers) + "); the same N gives the same maze\n"
           "  --cell P                   the cell pitch in inches (default 0.3)\n"
           "  --thickness T              the hedge thickness (default 0.3)\n"
           "  --png FILE|-               also draw the maze as the game window shows it (-: the PNG alone\n"
           "                             on stdout)\n"
           "  --perspective V            the depth, 30 to 60 (default 30)\n"
           "  --height H                 the hedge height (default 4)\n"
           "  --divisors R,G,B           the hedge colour (default 2,1,3)\n"
           "  --solution                 draw the solution route in red\n"
           "  --code CODE                print and draw exactly the maze of a code such as C24x18-22872397\n"
           "                             (the game shows and copies it; drawn in the small window by default)\n"
           "  --daily YYYY-MM-DD         print the code of that day's maze in the style\n"
           "  --help                     print this help and exit\n"
           "A refused command line prints one line on stderr and exits with status 2.\n";
}

} // namespace orbivane
