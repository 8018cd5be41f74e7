#pragma once

#include "render/StyleKit.h"

#include <span>
#include <string_view>

namespace orbivane {

// The kit of a style; kits live as long as the program.
const StyleKit& KitFor(MazeStyle style);

// Every kit, in the order of their places in the style menu.
std::span<const StyleKit* const> AllKits();

// The kit named so, or none.
const StyleKit* KitByStoredLetter(char letter);
const StyleKit* KitByToolName(std::string_view name);

} // namespace orbivane
