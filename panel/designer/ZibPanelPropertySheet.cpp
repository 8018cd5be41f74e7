/*
 * Wraps Designer's own property sheet for a ZibPanel and forwards every call to it, with three
 * exceptions. property turns the five colour properties into QColor through the panel's palette.
 * setProperty turns a QColor back into the panel's numeric colour. isVisible hides Qt's enabled
 * and toolTip. Each system colour that property shows is remembered in shownSystemColour_, and
 * colourValue uses that record, so a system colour survives only if it was read before the
 * matching write.
 */
#include "ZibPanelPropertySheet.h"

#include <ZibPanel6/ZibColors.h>
#include <ZibPanel6/ZibPanel.h>

#include <QColor>

#include <algorithm>
#include <array>

namespace zibpanel {

namespace {

// Matched by exact name; these properties hold a number in the panel and a QColor in Designer's
// editor.
constexpr std::array<const char*, 5> ColourProperties{"BackColor", "ForeColor", "GradientColorStart", "GradientColorEnd",
                                                      "MaskColor"};
// Qt's own properties that the panel's Enabled and ToolTipText stand for.
constexpr std::array<const char*, 2> HiddenProperties{"enabled", "toolTip"};

// True when name equals one of names exactly, with case counting; the element type is deduced, so
// both arrays work.
bool named(const QString& name, const auto& names)
{
    return std::any_of(names.begin(), names.end(), [&name](const char* n) { return name == QLatin1String(n); });
}

} // namespace

// The factory only passes sheets for which this cast succeeds. panel_ is a QPointer, so it turns
// null once the panel is destroyed, and property and colourValue check for that.
ZibPanelPropertySheet::ZibPanelPropertySheet(ZibPanel* panel, QObject* designerSheet, QObject* parent)
    : QObject(parent), panel_(panel), designerObject_(designerSheet),
      designer_(qobject_cast<QDesignerPropertySheetExtension*>(designerSheet))
{
}

bool ZibPanelPropertySheet::isColour(int index) const
{
    return named(designer_->propertyName(index), ColourProperties);
}

bool ZibPanelPropertySheet::isHidden(int index) const
{
    return named(designer_->propertyName(index), HiddenProperties);
}

// Indices are shared with Designer's sheet, so these forward unchanged.
int ZibPanelPropertySheet::count() const { return designer_->count(); }
int ZibPanelPropertySheet::indexOf(const QString& name) const { return designer_->indexOf(name); }
QString ZibPanelPropertySheet::propertyName(int index) const { return designer_->propertyName(index); }
QString ZibPanelPropertySheet::propertyGroup(int index) const { return designer_->propertyGroup(index); }
void ZibPanelPropertySheet::setPropertyGroup(int index, const QString& group) { designer_->setPropertyGroup(index, group); }
bool ZibPanelPropertySheet::hasReset(int index) const { return designer_->hasReset(index); }
bool ZibPanelPropertySheet::reset(int index) { return designer_->reset(index); }
// A hidden name reports invisible whatever Designer's sheet says; setVisible still forwards, so it
// cannot bring these back.
bool ZibPanelPropertySheet::isVisible(int index) const { return !isHidden(index) && designer_->isVisible(index); }
void ZibPanelPropertySheet::setVisible(int index, bool visible) { designer_->setVisible(index, visible); }
bool ZibPanelPropertySheet::isAttribute(int index) const { return designer_->isAttribute(index); }
void ZibPanelPropertySheet::setAttribute(int index, bool attribute) { designer_->setAttribute(index, attribute); }
bool ZibPanelPropertySheet::isChanged(int index) const { return designer_->isChanged(index); }
void ZibPanelPropertySheet::setChanged(int index, bool changed) { designer_->setChanged(index, changed); }
bool ZibPanelPropertySheet::isEnabled(int index) const { return designer_->isEnabled(index); }

// A colour as the panel shows it, system colours through the panel's palette.
QVariant ZibPanelPropertySheet::property(int index) const
{
    const QVariant value = designer_->property(index);
    // Non-colour properties, and every property once the panel is gone, come back exactly as
    // Designer holds them.
    if (!isColour(index) || !panel_)
        return value;
    const auto colour = value.value<std::uint32_t>();
    // Only system colours are recorded; an RGB value leaves any earlier entry for this index in
    // place.
    if (colour & SystemColourBit)
        shownSystemColour_.insert(index, colour);
    return TranslateColor(colour, panel_->palette());
}

void ZibPanelPropertySheet::setProperty(int index, const QVariant& value)
{
    // Only a QColor is converted; any other value type goes to Designer untouched.
    if (!isColour(index) || value.metaType() != QMetaType::fromType<QColor>())
        return designer_->setProperty(index, value);
    designer_->setProperty(index, QVariant::fromValue(colourValue(index, value.value<QColor>())));
}

std::uint32_t ZibPanelPropertySheet::colourValue(int index, const QColor& colour) const
{
    const auto system = shownSystemColour_.constFind(index);
    // Example: the colour last showed system colour S as the palette's window colour, and the
    // picker hands back that same QColor, so S is written back; a different colour, or a palette
    // that now translates S differently, falls through.
    if (panel_ && system != shownSystemColour_.cend() && TranslateColor(*system, panel_->palette()) == colour)
        return *system;
    return ColorValue(colour);
}

} // namespace zibpanel
