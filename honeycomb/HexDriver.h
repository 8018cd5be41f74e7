#pragma once

#include "honeycomb/HexShapes.h"
#include "render/StyleKit.h"

namespace orbivane {

// A honeycomb drawing run, one slice per call, chosen by Phase: set-up (0), footprint tables
// (1), one floor band per slice (2), one far/near edge column group per slice (3), one page
// row per slice (4).
class HexDriver final : public StyleDriver {
public:
    MazeStyle style() const override { return MazeStyle::Honeycomb; }
    void slice(MazeWindowState& state, DriverHost& host) override;

private:
    HexShapes shapes_;
};

} // namespace orbivane
