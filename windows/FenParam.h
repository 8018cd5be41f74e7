#pragma once

#include "widgets/FramedWindow.h"

#include <QLabel>
#include <QScrollBar>

#include <array>
#include <cstdint>

namespace zibpanel {
class ZibPanel;
}

namespace orbivane {

class FenPrin;
class SettingsStore;

// The parameters dialog: three sliders for the passage width, the hedge thickness and the
// hedge height of the main window's maze, in hundredths. "OK" applies what moved since the
// dialog opened and writes the three settings; "Défauts" only moves the sliders; "Annuler"
// closes without applying.
class FenParam : public FramedWindow {
public:
    struct Controls {
        zibpanel::ZibPanel* FondParam = nullptr;
        std::array<QLabel*, 3> Labels{}; // Label1, Label2, Label3
        QScrollBar* hsbAbsWallLength = nullptr;
        QScrollBar* hsbRelWallThickness = nullptr;
        QScrollBar* hsbRelWallHeight = nullptr;
        ZibBttn* CmdOK = nullptr;
        ZibBttn* CmdDefaults = nullptr;
        ZibBttn* CmdCancel = nullptr;
    };

    FenParam(FenPrin& owner, SettingsStore& store, const General& general);

    const Controls& controls() const { return c_; }

private:
    void buildPanel();
    void buildSliders();
    void buildButtons();
    void readPositions();
    void applyAndClose();
    void putDefaults();
    // The three sliders in row order: passage width, thickness, height.
    std::array<QScrollBar*, 3> sliders() const;

    FenPrin& owner_;
    SettingsStore& store_;
    Controls c_;
    std::int16_t PosInitLargeur = 0;
    std::int16_t PosInitEpaisseur = 0;
    std::int16_t PosInitHauteur = 0;
};

} // namespace orbivane
