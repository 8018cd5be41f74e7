#pragma once

#include "render/StyleKit.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbivane {

// The kit of a style; kits live as long as the program.
const StyleKit& KitFor(MazeStyle style);

// Every kit, in the order of their places in the style menu.
std::span<const StyleKit* const> AllKits();

// The styles' names on the maze tool's command line, in alphabetical order.
std::vector<std::string_view> ToolNames();

// Those names joined by the separator: "classic|honeycomb".
std::string JoinedToolNames(std::string_view separator);

// The kit named so, or none.
const StyleKit* KitByStoredLetter(char letter);
const StyleKit* KitByToolName(std::string_view name);

} // namespace orbivane
