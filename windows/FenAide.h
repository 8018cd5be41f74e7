#pragma once

#include "widgets/FramedWindow.h"

#include <QPlainTextEdit>

namespace orbivane {

// The help window: a short French help text in a read-only box that wraps at its width and
// scrolls with its bar and the keyboard.
class FenAide : public FramedWindow {
public:
    FenAide(QWidget& owner, const General& general);

    QPlainTextEdit* text1() const { return Text1_; }
    ZibBttn* closeButton() const { return CmdFermer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ZibBttn* CmdFermer_;
    QPlainTextEdit* Text1_;
};

} // namespace orbivane
