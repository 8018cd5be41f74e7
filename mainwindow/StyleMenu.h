#pragma once

#include "render/StyleKit.h"

#include <QString>

#include <span>

namespace orbivane {

class ZibBttn;

// The style menu: one item per style, in the order of the kits' places, the style shown
// marked. What the items say comes from the kits, and so does the style an item chooses.
class StyleMenu {
public:
    StyleMenu() = default;
    explicit StyleMenu(std::span<ZibBttn* const> items) : items_(items) {}

    // Captions every item, the shown style's with the mark.
    void mark(const StyleKit& shown) const;

    // The style of the item at index, and the caption of a style's item.
    static const StyleKit& kitAt(std::size_t index);
    static QString caption(const StyleKit& kit);

    // The style a stored text names. Any text but a style's letter reads as the style the
    // default letter does not name, as the store has always been read.
    static const StyleKit& fromStoredText(const QString& text, const QString& defaultText);
    static QString storedText(const StyleKit& kit);

private:
    std::span<ZibBttn* const> items_;
};

} // namespace orbivane
