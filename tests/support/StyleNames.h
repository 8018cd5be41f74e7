#pragma once

#include "maze/MazeStyle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orbivane::testing_support {

// Test names: "Classic", "Honeycomb".
inline std::string styleName(MazeStyle style)
{
    return style == MazeStyle::Classic ? "Classic" : "Honeycomb";
}

// The values of a test run once per style.
inline auto BothStyles()
{
    return testing::Values(MazeStyle::Classic, MazeStyle::Honeycomb);
}

// Names each case of an instantiation over the styles after its style.
struct StyleCaseName {
    std::string operator()(const testing::TestParamInfo<MazeStyle>& info) const { return styleName(info.param); }
};

} // namespace orbivane::testing_support

namespace orbivane {

// Parameterised tests show the style by name.
inline void PrintTo(MazeStyle style, std::ostream* os)
{
    *os << testing_support::styleName(style);
}

} // namespace orbivane
