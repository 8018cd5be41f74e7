#pragma once

#include "settings/Preferences.h"
#include "widgets/FramedWindow.h"

#include <QLabel>
#include <QScrollBar>

#include <array>
#include <cstdint>
#include <functional>

namespace zibpanel {
class ZibPanel;
}

namespace orbivane {


// The parameters dialog: three sliders for the passage width, the hedge thickness and the
// hedge height of the main window's maze, in hundredths, with the ranges and defaults of the
// preferences. "OK" hands what moved since the dialog opened to the window, which applies it,
// and writes the sizes the window then uses; "Défauts" only moves the sliders; "Annuler"
// closes without applying.
class FenParam : public FramedWindow {
public:
    struct Controls {
        zibpanel::ZibPanel* FondParam = nullptr;
        std::array<QLabel*, 3> Labels{}; // Label1, Label2, Label3
        std::array<QLabel*, 3> Values{}; // each slider's position, beside it
        QScrollBar* hsbAbsWallLength = nullptr;
        QScrollBar* hsbRelWallThickness = nullptr;
        QScrollBar* hsbRelWallHeight = nullptr;
        ZibBttn* CmdOK = nullptr;
        ZibBttn* CmdDefaults = nullptr;
        ZibBttn* CmdCancel = nullptr;
    };

    // Applies a change of sizes to the maze, and gives the sizes now in use.
    using ApplySizes = std::function<MazeParameters(const MazeParameterChange&)>;

    FenParam(QWidget& owner, Preferences preferences, const General& general, ApplySizes apply);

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

    Preferences preferences_;
    ApplySizes apply_;
    Controls c_;
    std::int16_t PosInitLargeur = 0;
    std::int16_t PosInitEpaisseur = 0;
    std::int16_t PosInitHauteur = 0;
};

} // namespace orbivane
