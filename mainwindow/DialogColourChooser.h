#pragma once

#include "mainwindow/ColourChooser.h"

namespace orbivane {

// The toolkit's colour dialog, run modally on its owner.
class DialogColourChooser final : public ColourChooser {
public:
    std::optional<std::uint32_t> choose(std::uint32_t start, QWidget& owner) override;
};

} // namespace orbivane
