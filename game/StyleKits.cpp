/*
 * Holds one kit per style in a static made on first use, and answers lookups by style, stored
 * letter or tool name. The menu order is sorted by menuPlace once, when the static is built. The
 * letter and name lookups scan that order and return the first kit that matches.
 */
#include "game/StyleKits.h"

#include "classic/ClassicKit.h"
#include "honeycomb/HoneycombKit.h"

#include <algorithm>
#include <array>

namespace orbivane {

namespace {

// Made at first use, so that a kit is there whenever it is asked for.
struct Kits {
    ClassicKit classic;
    HoneycombKit honeycomb;
    std::array<const StyleKit*, 2> menuOrder{&classic, &honeycomb};

    // std::ranges::sort is not stable: kits with equal menuPlace values have no set order.
    Kits() { std::ranges::sort(menuOrder, {}, &StyleKit::menuPlace); }
};

const Kits& kits()
{
    // C++ makes the first call build this static once, even when several threads call at the same
    // time.
    static const Kits made;
    return made;
}

// Name is any test on a kit pointer; the result is nullptr when no kit passes it.
template <class Name>
const StyleKit* kitNamed(Name name)
{
    const auto& order = kits().menuOrder;
    const auto found = std::ranges::find_if(order, name);
    return found == order.end() ? nullptr : *found;
}

} // namespace

std::span<const StyleKit* const> AllKits()
{
    return kits().menuOrder;
}

std::vector<std::string_view> ToolNames()
{
    std::vector<std::string_view> names;
    for (const StyleKit* kit : AllKits())
        names.push_back(kit->toolName());
    // Sorted by name, apart from the menu order.
    std::ranges::sort(names);
    return names;
}

const StyleKit* KitByStoredLetter(char letter)
{
    return kitNamed([letter](const StyleKit* kit) { return kit->storedLetter() == letter; });
}

const StyleKit* KitByToolName(std::string_view name)
{
    return kitNamed([name](const StyleKit* kit) { return kit->toolName() == name; });
}

const StyleKit& KitFor(MazeStyle style)
{
    switch (style) {
    case MazeStyle::Honeycomb:
        return kits().honeycomb;
    case MazeStyle::Classic:
        break;
    }
    // MazeStyle::Classic ends up here too.
    return kits().classic;
}

std::string JoinedToolNames(std::string_view separator)
{
    std::string text;
    // The separator goes before every name except the first.
    for (const std::string_view name : ToolNames())
        text += (text.empty() ? "" : std::string(separator)) + std::string(name);
    return text;
}

} // namespace orbivane
