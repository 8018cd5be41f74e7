#pragma once

#include "maze/DigitGenerator.h"
#include "maze/MazeStyle.h"

namespace orbivane {

// A chosen maze named exactly: its style, its grid and the digits of the chosen candidate.
// The same code makes the same maze on any machine, whatever the chooser's time budget.
struct MazeCode {
    MazeStyle Style = MazeStyle::Classic;
    int Cols = 0;
    int Rows = 0;
    Digits Chosen{};

    friend bool operator==(const MazeCode&, const MazeCode&) = default;
};

} // namespace orbivane
