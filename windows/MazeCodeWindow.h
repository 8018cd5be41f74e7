#pragma once

#include "maze/MazeCode.h"
#include "widgets/FramedWindow.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace zibpanel {
class ZibPanel;
}

namespace orbivane {

// A small window to type a maze code in: the text is read as it is typed, "OK" is enabled
// only for a code and the reason shows under the line otherwise. "OK" or Return plays the
// code and closes the window; Esc and "Annuler" close it and change nothing.
class MazeCodeWindow : public FramedWindow {
public:
    MazeCodeWindow(QWidget& owner, const General& general, std::function<void(const MazeCode&)> play);

    QLineEdit* line() const { return Line_; }
    QLabel* reason() const { return Reason_; }
    ZibBttn* okButton() const { return CmdOK_; }
    ZibBttn* cancelButton() const { return CmdAnnuler_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPanel();
    void textChanged();
    void accept();

    std::function<void(const MazeCode&)> play_;
    zibpanel::ZibPanel* FondCode_ = nullptr;
    QLabel* Prompt_ = nullptr;
    QLineEdit* Line_ = nullptr;
    QLabel* Reason_ = nullptr;
    ZibBttn* CmdOK_ = nullptr;
    ZibBttn* CmdAnnuler_ = nullptr;
};

} // namespace orbivane
