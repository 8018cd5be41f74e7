#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace orbivane {

// Lets the user pick one colour. Colours are 24-bit values 0x00BBGGRR.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    // Shows the chooser modal to owner, starting from start, and waits for the user. Empty
    // when the user cancels or the chooser fails.
    virtual std::optional<std::uint32_t> choose(std::uint32_t start, QWidget& owner) = 0;
};

} // namespace orbivane
