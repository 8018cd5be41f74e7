/*
 * Builds the 16-colour maze palette in two forms side by side: Entries holds thirteen ramp levels
 * divided per channel into the hedge colour, ColourTable holds the same levels as greys, and both
 * end in three fixed path colours. PaletteMode, decided from the display's bit depth and colour
 * count, tells colour() which form to read.
 */
#include "render/MazePalette.h"

#include <algorithm>
#include <cmath>

namespace orbivane {

namespace {

constexpr int RampLevels = 13;

std::uint8_t rampLevel(int i)
{
    // Integer steps of 256/13, so level 12 is 3072/13 = 236 and white is never reached.
    return static_cast<std::uint8_t>(i * 256 / RampLevels);
}

// Nearest integer with halves to even, limited to a byte.
std::uint8_t channel(double level, double divisor)
{
    // For example, level 236 with divisor 3 gives 78.67, which rounds to 79; NaN or negative gives
    // 0.
    const double value = std::nearbyint(level / divisor);
    if (std::isnan(value) || value < 0)
        return 0;
    return static_cast<std::uint8_t>(std::min(value, 255.0));
}

} // namespace

Rgb MazePalette::colour(int index) const
{
    // The clamp keeps index 16 of ColourTable out of reach.
    const int i = std::clamp(index, 0, 15);
    return PaletteMode ? Entries[static_cast<std::size_t>(i)] : ColourTable[static_cast<std::size_t>(i)];
}

MazePalette BuildMazePalette(int planes, int bitsPerPixel, int deviceColours, RampDivisors divisors)
{
    MazePalette palette;
    const int n = planes * bitsPerPixel;
    // Bit counts of 31 or more, or negative ones, take the grey table rather than shift that far.
    // Otherwise the palette needs 16 spare colours: 4 bits with 16 device colours leaves 0, so
    // greys are used.
    if (n >= 31 || n < 0)
        palette.PaletteMode = false;
    else
        palette.PaletteMode = (1LL << n) - deviceColours >= 16;

    for (int i = 0; i < RampLevels; ++i) {
        const double v = rampLevel(i);
        palette.Entries[static_cast<std::size_t>(i)] = {channel(v, divisors.R), channel(v, divisors.G), channel(v, divisors.B)};
        const std::uint8_t grey = rampLevel(i);
        palette.ColourTable[static_cast<std::size_t>(i)] = {grey, grey, grey};
    }
    // Index 14 differs between the two forms: blue in the palette, green in the grey table.
    palette.Entries[13] = {255, 255, 0};
    palette.Entries[14] = {0, 0, 255};
    palette.Entries[15] = {255, 0, 0};
    palette.ColourTable[13] = {255, 255, 0};
    palette.ColourTable[14] = {0, 255, 0};
    palette.ColourTable[15] = {255, 0, 0};
    return palette;
}

MazePalette BuildSurfacePalette(RampDivisors divisors)
{
    // With 24 bits and -1 colours, 2^24 + 1 spare colours always selects the palette form.
    return BuildMazePalette(1, 24, -1, divisors);
}

} // namespace orbivane
