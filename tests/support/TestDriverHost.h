/*
 * Stands in for the window while a driver runs. Drawing goes to the canvas it was given and the
 * style kit comes from KitFor. Each notification only bumps a counter or appends a name to
 * finalActions, so a test can check how often and in what order the driver called back.
 */
#pragma once

#include "game/StyleKits.h"
#include "render/DriverHost.h"
#include "tests/support/RecordingCanvas.h"

#include <functional>
#include <vector>

namespace orbivane::testing_support {

// A host for the drivers that records what they ask of the window. onYield runs inside every
// yield, as the window's event handlers would.
class TestDriverHost final : public DriverHost {
public:
    // Only the reference to the canvas is kept, so the canvas must outlive the host.
    explicit TestDriverHost(Canvas& canvas, MazeStyle style = MazeStyle::Classic) : canvas_(canvas), kit_(KitFor(style)) {}

    Canvas& canvas() override { return canvas_; }
    // The same clock object is returned every time, so its readings carry on across the whole run.
    SecondsClock& clock() override { return clock_; }
    WindowGeometry geometry() const override { return geometryValue; }
    const StyleKit& kit() const override { return kit_; }
    // The count goes up before onYield runs, so the callback sees 1 on the first yield.
    void yield() override
    {
        ++yields;
        if (onYield)
            onYield(yields);
    }
    void mazeMade() override { ++mazesMade; }
    void paletteOn() override { ++paletteOns; }
    void paletteOff() override { ++paletteOffs; }
    void clearSurface() override { ++clears; }
    void replayPath() override { finalActions.push_back("replay"); }
    void drawSolution() override { finalActions.push_back("solution"); }
    void congratulate() override { finalActions.push_back("congratulate"); }
    void enableEraseAndSolution() override { finalActions.push_back("enable"); }

    // Public, so a test can change the geometry before the driver asks for it.
    WindowGeometry geometryValue{780, 585, 40, 21, 21};
    std::function<void(int yieldNumber)> onYield;
    int yields = 0;
    int mazesMade = 0;
    int paletteOns = 0;
    int paletteOffs = 0;
    int clears = 0;
    // Names appended by the four final notifications, in call order.
    std::vector<const char*> finalActions;

private:
    Canvas& canvas_;
    const StyleKit& kit_;
    CandidateCountClock clock_{5};
};

} // namespace orbivane::testing_support
