#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orbivane::testing_support {

// A test name from a printed case: its letters and digits, every other run of characters one
// '_', since test names allow nothing else.
inline std::string CaseName(std::string_view printed)
{
    std::string name;
    bool gap = false;
    for (const char c : printed) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!kept) {
            gap = !name.empty();
            continue;
        }
        if (gap)
            name += '_';
        name += c;
        gap = false;
    }
    return name;
}

// Names each case of an instantiation after its PrintTo (or operator<<) text.
struct PrintedCaseName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const
    {
        return CaseName(testing::PrintToString(info.param));
    }
};

} // namespace orbivane::testing_support
