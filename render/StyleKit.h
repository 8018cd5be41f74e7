#pragma once

#include "maze/ByteGrid.h"
#include "maze/GridDims.h"
#include "maze/MazeStyle.h"
#include "render/Canvas.h"
#include "render/Footprint.h"
#include "render/PathLines.h"
#include "render/View.h"

#include <memory>
#include <string_view>
#include <span>

namespace orbivane {

class DriverHost;
struct MazeWindowState;

// One drawing run's driver of a style: each call draws one slice, chosen by Phase, and keeps
// what the style needs from one slice to the next.
class StyleDriver {
public:
    virtual ~StyleDriver() = default;
    virtual MazeStyle style() const = 0;
    virtual void slice(MazeWindowState& state, DriverHost& host) = 0;
};

// What a key does in the walk of a style.
struct WalkKeyMeaning {
    enum class Kind {
        None, // not a key of this style's walk
        Step, // a step in direction (an index of the base order of the direction table)
        Beep, // a walk key of the other style: taken, with the system beep
    };
    Kind kind = Kind::None;
    int direction = 0;
};

// A walk key of a style and the direction it steps in.
struct WalkKeyStep {
    int key;
    int direction;
};

// What the key means in a style whose walk keys are steps: a step, or nothing.
inline WalkKeyMeaning StepOf(std::span<const WalkKeyStep> steps, int key)
{
    for (const WalkKeyStep& step : steps)
        if (step.key == key)
            return {WalkKeyMeaning::Kind::Step, step.direction};
    return {};
}

// Everything that sets a maze style apart above the maze core: the model's size, the
// style's driver, its path and solution lines and its walk. Shared code asks the kit of the
// style and never looks at the style itself.
class StyleKit {
public:
    virtual ~StyleKit() = default;

    virtual MazeStyle style() const = 0;

    // What names the style: the letter the settings store keeps, its name on the maze tool's
    // command line, and its caption in the style menu (UTF-8) with its place there.
    virtual char storedLetter() const = 0;
    virtual std::string_view toolName() const = 0;
    virtual std::string_view menuCaption() const = 0;
    virtual int menuPlace() const = 0;

    // The model's floor, in classic cell pitches.
    virtual double modelWidth(const GridDims& dims, double hedgeThickness) const = 0;
    virtual double modelDepth(const GridDims& dims, double hedgeThickness) const = 0;

    virtual std::unique_ptr<StyleDriver> makeDriver() const = 0;

    // The walked path of Trail again, and the solution route of Page.
    virtual void replayPath(Canvas& canvas, const View& view, const ByteGrid& trail, const GridDims& dims,
                            double hedgeThickness, bool exitReached) const = 0;
    virtual void drawSolution(Canvas& canvas, const View& view, const ByteGrid& page, const GridDims& dims,
                              double hedgeThickness) const = 0;

    // The walk: what a key does, the steps of each direction, where the walker starts and the
    // model centre of the cell a step leads to.
    virtual WalkKeyMeaning walkKey(int virtualKey) const = 0;
    virtual StepTable steps() const = 0;
    virtual GridCell startCell() const = 0;
    // The last cell before the exit, and how many grid positions one column and one row span.
    virtual GridCell exitCell(const GridDims& dims) const = 0;
    virtual GridCell cellPitch() const = 0;
    virtual ModelXY startCentre(double hedgeThickness) const = 0;
    virtual ModelXY stepCentre(ModelXY from, int dx, int dy) const = 0;
};

} // namespace orbivane
