#include "game/StyleKits.h"

#include "classic/ClassicKit.h"
#include "honeycomb/HoneycombKit.h"

namespace orbivane {

const StyleKit& KitFor(MazeStyle style)
{
    static const ClassicKit classic;
    static const HoneycombKit honeycomb;
    switch (style) {
    case MazeStyle::Honeycomb:
        return honeycomb;
    case MazeStyle::Classic:
        break;
    }
    return classic;
}

} // namespace orbivane
