#pragma once

#include <QAccessible>

#include <functional>

namespace orbivane::testing_support {

// Every node under an interface, depth first, as a screen reader walks them.
inline void ForEachAccessibleNode(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            ForEachAccessibleNode(child, visit);
}

} // namespace orbivane::testing_support
