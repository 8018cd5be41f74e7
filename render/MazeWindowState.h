#pragma once

#include "maze/HedgeSettings.h"
#include "maze/Maze.h"
#include "render/DrawingRun.h"
#include "render/MazePalette.h"
#include "render/StyleKit.h"
#include "render/View.h"

#include <cstdint>
#include <memory>

namespace orbivane {

// Where a drawing run has got to.
struct DrawingCursors {
    std::int16_t RowCursor = 0;
    std::int16_t ColCursor = 0;
    double RowY = 0;
    std::uint8_t HexRowPhase = 0;
};

// What a drawing run draws and with what: the maze and its settings, the run, the view and
// the colours. The walk is the host's, drawn through the final actions. The window owns it; the drivers and the play code get it by reference.
struct MazeWindowState {
    orbivane::Maze Maze; // the type named in full: the member takes its name
    HedgeSettings Settings;
    DrawingRun Run;
    View ViewParams;
    RampDivisors Divisors;
    MazePalette Palette = BuildSurfacePalette(Divisors);
    DrawingCursors Cursors;
    // The driver of the run, made by the kit of the style the run draws.
    std::unique_ptr<StyleDriver> Driver;
    // Set by a slice that wants the timer to tick again.
    bool TickWanted = false;
};

} // namespace orbivane
