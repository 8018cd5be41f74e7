#pragma once

#include "render/Canvas.h"
#include "render/View.h"

namespace orbivane {

// What shows a session's picture: the main window, or a picture file of the maze tool.
class SessionDisplay {
public:
    virtual ~SessionDisplay() = default;

    virtual Canvas& canvas() = 0;
    // The drawing area in logical pixels: the grid is sized from it, so any screen density
    // gets the same maze.
    virtual WindowGeometry geometry() const = 0;
    // The drawing area in the canvas's own pixels, which the projection draws in.
    virtual WindowGeometry pixelGeometry() const { return geometry(); }
    // The picture cleared to the window's colour, at the start of a run.
    virtual void clearPicture() = 0;
    // A slice has drawn something that may be shown now.
    virtual void showProgress() {}
    // The last slice of a run ran: the walk's commands may be used.
    virtual void runFinished() {}
    // The walk has just gone out through the exit.
    virtual void exitReached() {}
};

} // namespace orbivane
