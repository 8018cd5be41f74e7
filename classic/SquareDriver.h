#pragma once

#include "classic/SquareWalls.h"
#include "render/StyleKit.h"

namespace orbivane {

// A classic drawing run, one slice per call, chosen by Phase: set-up (0), floor (1), one row
// pair per slice (4). A full run takes Rows + 4 slices.
class SquareDriver final : public StyleDriver {
public:
    MazeStyle style() const override { return MazeStyle::Classic; }
    void slice(MazeWindowState& state, DriverHost& host) override;

private:
    void floorSlice(MazeWindowState& state, DriverHost& host);
    void rowPairSlice(MazeWindowState& state, DriverHost& host);

    SquareShapes shapes_;
};

} // namespace orbivane
