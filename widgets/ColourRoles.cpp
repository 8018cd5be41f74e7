/*
 * Pushes the interface colours held by General onto one window's widgets, grouped in ColourRoles
 * by the role each plays. ApplyColourRoles reads each colour once and hands it to a helper per
 * role. Colours are kept as 32-bit values: the ZibBttn and ZibPanel setters receive them as they
 * are, while Qt palettes and separator lines receive them converted by TranslateColor. Empty
 * groups and a null window are simply skipped.
 */
#include "widgets/ColourRoles.h"

#include "widgets/SeparatorLine.h"
#include "widgets/ZibBttn.h"
#include "panel/ZibColors.h"
#include "panel/ZibPanel.h"

#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace orbivane {

namespace {

void setPaletteColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, std::uint32_t value)
{
    // The palette is copied, changed and set back, so roles that are not named keep their values.
    QPalette palette = widget->palette();
    const QColor colour = zibpanel::TranslateColor(value);
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

// One end of every gradient: the start of the forward ones and the end of the reversed ones
// for GradStart, the other way round for GradEnd.
void applyGradientEnd(const ColourRoles& parts, InterfaceColour end, std::uint32_t colour)
{
    using Setter = void (ZibBttn::*)(std::uint32_t);
    // The setters are chosen once per call. For GradStart, window buttons and start-first pieces
    // set their gradient start, end-first pieces set their gradient end, and panels, whose
    // gradient runs from GradEnd to GradStart, set their end.
    const bool gradStart = end == InterfaceColour::GradStart;
    const Setter forward = gradStart ? &ZibBttn::setGradientColorStart : &ZibBttn::setGradientColorEnd;
    const Setter reversed = gradStart ? &ZibBttn::setGradientColorEnd : &ZibBttn::setGradientColorStart;
    for (ZibBttn* b : parts.windowButtons)
        (b->*forward)(colour);
    for (ZibBttn* piece : parts.startFirstPieces)
        (piece->*forward)(colour);
    for (ZibBttn* piece : parts.endFirstPieces)
        (piece->*reversed)(colour);
    const int panelEnd = gradStart ? zibpanel::ZibPanel::IdGradientColorEnd : zibpanel::ZibPanel::IdGradientColorStart;
    for (zibpanel::ZibPanel* panel : parts.panels)
        panel->setPropertyById(panelEnd, colour);
}

void applyButtonText(const ColourRoles& parts, std::uint32_t colour)
{
    for (ZibBttn* b : parts.windowButtons)
        b->setForeColor(colour);
    // Menus take only their caption colour here, while their gradient comes from the panels group.
    for (zibpanel::ZibPanel* menu : parts.menus)
        menu->setPropertyById(zibpanel::ZibPanel::IdForeColor, colour);
}

void applyButtonLight(const ColourRoles& parts, std::uint32_t colour)
{
    for (ZibBttn* b : parts.windowButtons)
        b->setHighlightColor(colour);
    for (ZibBttn* item : parts.items)
        item->setHighlightColor(colour);
}

void applyOtherText(const ColourRoles& parts, std::uint32_t colour)
{
    for (ZibBttn* item : parts.items)
        item->setForeColor(colour);
    for (QWidget* text : parts.texts)
        setPaletteColour(text, {QPalette::WindowText, QPalette::Text}, colour);
    for (SeparatorLine* line : parts.lines)
        line->setColour(zibpanel::TranslateColor(colour));
}

} // namespace

void ApplyColourRoles(const General& general, const ColourRoles& parts)
{
    // Both gradient ends are applied, GradStart first and then GradEnd.
    for (InterfaceColour end : {InterfaceColour::GradStart, InterfaceColour::GradEnd})
        applyGradientEnd(parts, end, general.colour(end));
    applyButtonText(parts, general.colour(InterfaceColour::ButtonText));
    applyButtonLight(parts, general.colour(InterfaceColour::ButtonLight));
    applyOtherText(parts, general.colour(InterfaceColour::OtherText));
    if (parts.window)
        setPaletteColour(parts.window, {QPalette::Window}, general.colour(InterfaceColour::WindowBack));
    for (QWidget* display : parts.displays)
        setPaletteColour(display, {QPalette::Window, QPalette::Base}, general.colour(InterfaceColour::DisplayBack));
}

} // namespace orbivane
