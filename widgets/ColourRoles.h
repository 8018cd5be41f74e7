#pragma once

#include "widgets/General.h"

#include <vector>

class QWidget;

namespace zibpanel {
class ZibPanel;
}

namespace orbivane {

class SeparatorLine;
class ZibBttn;

// The parts of one window that take the interface colours, grouped by the role they play.
// Every window fills in the groups it has and leaves the others empty.
struct ColourRoles {
    // Background in WindowBack.
    QWidget* window = nullptr;
    // Title bar and window buttons: gradient from GradStart to GradEnd, text in ButtonText,
    // highlight in ButtonLight.
    std::vector<ZibBttn*> windowButtons;
    // Frame pieces with the gradient from GradStart to GradEnd.
    std::vector<ZibBttn*> startFirstPieces;
    // Frame pieces with the gradient the other way, from GradEnd to GradStart.
    std::vector<ZibBttn*> endFirstPieces;
    // Gradient panels, from GradEnd to GradStart.
    std::vector<zibpanel::ZibPanel*> panels;
    // Pop-up menus among the panels: their caption in ButtonText.
    std::vector<zibpanel::ZibPanel*> menus;
    // Menu items and dialog buttons: highlight in ButtonLight, text in OtherText.
    std::vector<ZibBttn*> items;
    // Labels and text areas: text in OtherText.
    std::vector<QWidget*> texts;
    // Separator lines, in OtherText.
    std::vector<SeparatorLine*> lines;
    // Display areas (help text, credits): background in DisplayBack; such a widget fills its
    // background itself or through autoFillBackground.
    std::vector<QWidget*> displays;
};

// Gives each part the colour of its roles, one slot after the other in slot order.
void ApplyColourRoles(const General& general, const ColourRoles& parts);

} // namespace orbivane
