#pragma once

#include "widgets/ColourRoles.h"
#include "widgets/General.h"
#include "widgets/ZibBttn.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace orbivane {

// A secondary window: borderless, modal over the whole program, centred on its owner and kept
// out of the task bar as the owner's dialog. Its gradient title button moves it. It is
// destroyed when it closes, so each opening builds it afresh.
class FramedWindow : public QWidget {
    Q_OBJECT

public:
    // Height of the title button and of the close button.
    static constexpr int TitleHeight = 21;

    FramedWindow(QWidget& owner, const General& general, const char* name, QSize size, const QString& title);

    ZibBttn* titleButton() const { return CmdDeplaceFen_; }

    // Return presses the default button, wherever the focus is but on another button; Esc
    // presses the cancel button, or closes the window as its "x" does when it has none.
    void setDefaultButton(ZibBttn* button) { defaultButton_ = button; }
    void setCancelButton(ZibBttn* button) { cancelButton_ = button; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // The close button "x" at the right end of the title bar; the title button makes room.
    ZibBttn* addCloseButton();
    // A disabled gradient button without a caption, a piece of the frame.
    ZibBttn* addFramePiece(const char* name, QRect place);
    // The frame of seven pieces around the inner area: a bar under the title, a column of two
    // pieces at each side and two bars at the bottom. Forme2, Forme4 and Forme6 run from
    // GradStart, the others from GradEnd, and go into those roles.
    void addSevenPieceFrame(ColourRoles& roles);
    // What the seven-piece frame leaves inside.
    QRect innerArea() const;
    // A button with the gradient look and a caption, on any parent.
    static ZibBttn* gradientButton(QWidget* parent, const char* name, QRect place, const QString& caption);
    // A button of a dialog's own: bold Verdana 8 on a dark gradient of its own.
    static ZibBttn* dialogButton(QWidget* parent, const char* name, QRect place, const QString& caption);
    // The interface colours onto the roles the window lists, the title button and the
    // window's background added.
    void applyColours(ColourRoles roles);

    const General& general_;

private:
    ZibBttn* CmdDeplaceFen_;
    ZibBttn* defaultButton_ = nullptr;
    ZibBttn* cancelButton_ = nullptr;
};

} // namespace orbivane
