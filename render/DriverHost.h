#pragma once

#include "maze/SecondsClock.h"
#include "render/Canvas.h"
#include "render/StyleKit.h"
#include "render/View.h"

namespace orbivane {

// What a drawing slice needs from the window it draws in.
class DriverHost {
public:
    virtual ~DriverHost() = default;

    virtual Canvas& canvas() = 0;
    virtual SecondsClock& clock() = 0;
    // How many threads the maze chooser shares its candidates out among.
    virtual int chooserWorkers() const { return 1; }
    // The window in logical pixels: the grid is sized from it, so any screen density gets the same maze.
    virtual WindowGeometry geometry() const = 0;
    // The window in the surface's own pixels, which the projection draws in.
    virtual WindowGeometry pixelGeometry() const { return geometry(); }
    // The kit of the style the window shows.
    virtual const StyleKit& kit() const = 0;

    // Lets the pending window events run; their handlers may change Phase and the flags.
    virtual void yield() = 0;
    // Around the drawing of a slice: the maze palette is selected, then the previous one back.
    virtual void paletteOn() = 0;
    virtual void paletteOff() = 0;
    virtual void clearSurface() = 0;

    // A new maze was made in the set-up of a run: its walk starts again.
    virtual void mazeMade() = 0;

    // The final actions of a run.
    virtual void replayPath() = 0;
    virtual void drawSolution() = 0;
    virtual void congratulate() = 0;
    virtual void enableEraseAndSolution() = 0;
};

// A host whose window-side actions do nothing; tools and tests override what they need.
class QuietDriverHost : public DriverHost {
public:
    void yield() override {}
    void mazeMade() override {}
    void paletteOn() override {}
    void paletteOff() override {}
    void replayPath() override {}
    void drawSolution() override {}
    void congratulate() override {}
    void enableEraseAndSolution() override {}
};

} // namespace orbivane
