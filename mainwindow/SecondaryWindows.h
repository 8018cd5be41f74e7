#pragma once

#include <functional>

namespace orbivane {

// The windows the main window's commands open.
enum class SecondaryWindow { Parameters, Help, About, Records, MazeCode };

// Opens one of them, modal to the main window; the program supplies it, since the windows
// are built on top of the main window.
using WindowOpener = std::function<void(SecondaryWindow)>;

} // namespace orbivane
