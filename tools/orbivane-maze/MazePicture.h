#pragma once

#include "maze/Maze.h"
#include "tools/orbivane-maze/MazeToolOptions.h"

#include <ostream>
#include <string>

namespace orbivane {

// Why the picture cannot go to a --png path (empty when it can): something that exists there
// must be a regular file, since a device, a pipe or a folder would be replaced. Only looks at
// the path (stat), so a pipe nobody reads cannot block it.
std::string CheckPngTarget(const std::string& path);

// Why the picture of the options cannot be drawn or written (empty when it can).
std::string CheckPicture(const MazeToolOptions& options, const GridDims& dims);

// Draws the maze in Page as the main window would, whole client area included, and writes it
// as PNG to options.png, or to out for "-". Returns the problem, or empty; a failed write
// leaves no file behind.
std::string WritePicture(const MazeToolOptions& options, Maze& maze, std::ostream& out);

} // namespace orbivane
