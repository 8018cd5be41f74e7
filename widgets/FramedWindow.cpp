/*
 * Builds the borderless secondary windows: the constructor sizes the window, centres it on its
 * owner and makes the title button that drags it, and a derived window then adds a close button, a
 * seven-piece frame and its own buttons with the protected helpers. The frame pieces go into a
 * ColourRoles, which applyColours passes on with the title button and the window, so only pieces
 * already listed there get colours.
 */
#include "widgets/FramedWindow.h"

#include "widgets/TooltipSwitch.h"
#include "widgets/WindowAccessible.h"
#include "widgets/WindowMover.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>

namespace orbivane {

namespace {

// Frame sizes in pixels: the close button's width, the bar under the title, each side column's
// width, and the height of each of the two bottom bars.
constexpr int CloseWidth = 20;
constexpr int UpperBar = 20;
constexpr int Column = 40;
constexpr int LowerBar = 21;

} // namespace

FramedWindow::FramedWindow(QWidget& owner, const General& general, const char* name, QSize size, const QString& title)
    : QWidget(&owner, Qt::Dialog | Qt::FramelessWindowHint), general_(general)
{
    MakeWindowsAccessible(staticMetaObject.className(), QAccessible::Dialog);
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    setFixedSize(size);
    const QRect area = owner.geometry();
    // Integer division centres the window: an owner 401 wide at x 100 and a window 200 wide give x
    // = 100 + 201 / 2 = 200.
    move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);

    // Spans the whole width at first; addCloseButton later shortens it.
    CmdDeplaceFen_ = gradientButton(this, "CmdDeplaceFen", QRect(0, 0, size.width(), TitleHeight), title);
    CmdDeplaceFen_->setMovePointer(true);
    QFont titleFont(QStringLiteral("Verdana"), 8);
    titleFont.setBold(true);
    CmdDeplaceFen_->setFont(titleFont);
    // Parented to the title button, so the mover is deleted with it.
    new WindowMover(*CmdDeplaceFen_, *this);
    FollowTooltipSwitch(*CmdDeplaceFen_, QCoreApplication::translate("FramedWindow", "Déplacement de la fenêtre"), general_);
}

ZibBttn* FramedWindow::addCloseButton()
{
    // A window 300 wide gives a title button 280 wide and the close button at x 280, so the two
    // share the title row without overlapping.
    CmdDeplaceFen_->setWidth(width() - CloseWidth);
    ZibBttn* close = gradientButton(this, "CmdFermer", QRect(width() - CloseWidth, 0, CloseWidth, TitleHeight), QStringLiteral("x"));
    close->setFont(CmdDeplaceFen_->font());
    connect(close, &ZibBttn::Click, this, &QWidget::close);
    FollowTooltipSwitch(*close, QCoreApplication::translate("FramedWindow", "Fermer"), general_);
    return close;
}

ZibBttn* FramedWindow::addFramePiece(const char* name, QRect place)
{
    ZibBttn* piece = gradientButton(this, name, place, QString());
    piece->setDecorative(true);
    return piece;
}

void FramedWindow::addSevenPieceFrame(ColourRoles& roles)
{
    const QRect inner = innerArea();
    // Odd heights give the extra row to the upper pieces: an inner area 101 high splits into 51
    // and 50.
    const int upper = (inner.height() + 1) / 2;
    const int lower = inner.height() - upper;
    const int right = inner.right() + 1;
    roles.endFirstPieces.push_back(addFramePiece("Forme1", QRect(0, TitleHeight, width(), UpperBar)));
    roles.startFirstPieces.push_back(addFramePiece("Forme2", QRect(0, inner.top(), Column, upper)));
    roles.endFirstPieces.push_back(addFramePiece("Forme3", QRect(0, inner.top() + upper, Column, lower)));
    roles.startFirstPieces.push_back(addFramePiece("Forme4", QRect(right, inner.top(), Column, upper)));
    roles.endFirstPieces.push_back(addFramePiece("Forme5", QRect(right, inner.top() + upper, Column, lower)));
    // The two bottom bars sit one under the other right below the inner area, which innerArea
    // keeps 2 * LowerBar above the window's bottom.
    roles.startFirstPieces.push_back(addFramePiece("Forme6", QRect(0, inner.bottom() + 1, width(), LowerBar)));
    roles.endFirstPieces.push_back(addFramePiece("Forme7", QRect(0, inner.bottom() + 1 + LowerBar, width(), LowerBar)));
}

QRect FramedWindow::innerArea() const
{
    const int top = TitleHeight + UpperBar;
    // A window 400 by 300 gives QRect(40, 41, 320, 217): the top is 21 + 20 and the bottom bars
    // take 42.
    return QRect(Column, top, width() - 2 * Column, height() - top - 2 * LowerBar);
}

ZibBttn* FramedWindow::gradientButton(QWidget* parent, const char* name, QRect place, const QString& caption)
{
    auto* b = new ZibBttn(parent, ZibBttn::Look::Gradient);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setCaption(caption);
    return b;
}

ZibBttn* FramedWindow::dialogButton(QWidget* parent, const char* name, QRect place, const QString& caption)
{
    ZibBttn* b = gradientButton(parent, name, place, caption);
    QFont font(QStringLiteral("Verdana"), 8);
    font.setBold(true);
    b->setFont(font);
    b->setGradientColorStart(0x808000); // the dialog buttons keep their own dark gradient
    b->setGradientColorEnd(0x404000);
    return b;
}

void FramedWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys a focused control did not take end here.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Escape) {
        // With no cancel button, Esc closes the window, and WA_DeleteOnClose then destroys it.
        if (cancelButton_)
            cancelButton_->click();
        else
            close();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FramedWindow::applyColours(ColourRoles roles)
{
    // roles is a copy, so setting the window and putting the title button first leaves the
    // caller's lists untouched.
    roles.window = this;
    roles.windowButtons.insert(roles.windowButtons.begin(), CmdDeplaceFen_);
    ApplyColourRoles(general_, roles);
}

} // namespace orbivane
