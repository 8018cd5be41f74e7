/*
 * Builds the window where a maze code is typed and checked. Every edit of the line runs
 * ReadMazeCode again, enabling OK only when a code comes out and showing the problem text
 * underneath. Accepting reads the text once more, closes the window and hands the code to the play
 * callback the owner supplied.
 */
#include "windows/MazeCodeWindow.h"

#include "mainwindow/MazeCodeMessages.h"
#include "panel/ZibPanel.h"
#include "panel/ZibPanelFactory.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace orbivane {

namespace {

constexpr QSize WindowSize(400, 210);
constexpr int Margin = 10;
constexpr QSize ButtonSize(90, 22);

QString translated(const char* text)
{
    return QCoreApplication::translate("MazeCodeWindow", text);
}

QFont verdana(int points, bool bold)
{
    QFont font(QStringLiteral("Verdana"), points);
    font.setBold(bold);
    return font;
}

} // namespace

// The colours are applied only once the panel and its children exist, since the roles list them.
// The last step, textChanged, sets OK and the reason for the still empty line.
MazeCodeWindow::MazeCodeWindow(QWidget& owner, const General& general, std::function<void(const MazeCode&)> play)
    : FramedWindow(owner, general, "MazeCodeWindow", WindowSize, translated(QT_TRANSLATE_NOOP("MazeCodeWindow", "Orbivane - Code d'un labyrinthe"))),
      play_(std::move(play))
{
    setWindowTitle(translated(QT_TRANSLATE_NOOP("MazeCodeWindow", "Code d'un labyrinthe")));
    ZibBttn* close = addCloseButton();
    ColourRoles roles;
    roles.windowButtons = {close};
    addSevenPieceFrame(roles);
    buildPanel();
    roles.panels = {FondCode_};
    roles.items = {CmdOK_, CmdAnnuler_};
    setDefaultButton(CmdOK_);
    setCancelButton(CmdAnnuler_);
    roles.texts = {Prompt_, Reason_};
    applyColours(roles);
    textChanged();
}

void MazeCodeWindow::buildPanel()
{
    QWidget* created = zibpanel::CreateControl(QString::fromLatin1(zibpanel::ZibPanel::TypeName), this,
                                               QStringLiteral("FondCode"));
    FondCode_ = static_cast<zibpanel::ZibPanel*>(created);
    FondCode_->setGeometry(innerArea());
    FondCode_->setCaption(QString());
    FondCode_->setAccessibleName(windowTitle());
    FondCode_->setBorderStyle(zibpanel::Flat);
    FondCode_->setGradientBackColor(true);
    const int width = innerArea().width() - 2 * Margin;

    Prompt_ = new QLabel(translated(QT_TRANSLATE_NOOP("MazeCodeWindow", "Code du labyrinthe :")), FondCode_);
    Prompt_->setObjectName(QStringLiteral("Prompt"));
    Prompt_->setFont(verdana(8, true));
    Prompt_->setGeometry(Margin, Margin, width, 16);

    Line_ = new QLineEdit(FondCode_);
    Line_->setObjectName(QStringLiteral("Line"));
    Line_->setFont(verdana(10, false));
    // The line sits just under the prompt, below the prompt's 16 pixels plus a 2 pixel gap.
    Line_->setGeometry(Margin, Margin + 18, width, 24);
    Line_->setMaxLength(static_cast<int>(MaxMazeCodeChars));
    Line_->setPlaceholderText(QStringLiteral("C24x18-22872397"));
    Prompt_->setBuddy(Line_);
    connect(Line_, &QLineEdit::textChanged, this, &MazeCodeWindow::textChanged);

    Reason_ = new QLabel(FondCode_);
    Reason_->setObjectName(QStringLiteral("Reason"));
    Reason_->setFont(verdana(8, false));
    Reason_->setWordWrap(true);
    Reason_->setGeometry(Margin, Margin + 56, width, 30);

    // The pair of buttons sits at the bottom right. With an inner width of 380, left is 380 - 10 -
    // 180 - 10 = 180, so OK spans 180 to 270 and Annuler spans 280 to 370.
    const int top = innerArea().height() - Margin - ButtonSize.height();
    const int left = innerArea().width() - Margin - 2 * ButtonSize.width() - Margin;
    CmdOK_ = dialogButton(FondCode_, "CmdOK", QRect(QPoint(left, top), ButtonSize), translated(QT_TRANSLATE_NOOP("MazeCodeWindow", "OK")));
    CmdAnnuler_ = dialogButton(FondCode_, "CmdAnnuler", QRect(QPoint(left + ButtonSize.width() + Margin, top), ButtonSize),
                               translated(QT_TRANSLATE_NOOP("MazeCodeWindow", "Annuler")));
    connect(CmdOK_, &ZibBttn::Click, this, &MazeCodeWindow::accept);
    connect(CmdAnnuler_, &ZibBttn::Click, this, &QWidget::close);
}

void MazeCodeWindow::textChanged()
{
    const MazeCodeReading reading = ReadMazeCode(Line_->text());
    CmdOK_->setEnabled(reading.code.has_value());
    Reason_->setText(MazeCodeProblemText(reading));
}

// The text is read again rather than trusting the button state, so a call while the line holds no
// code does nothing.
void MazeCodeWindow::accept()
{
    const MazeCodeReading reading = ReadMazeCode(Line_->text());
    if (!reading.code)
        return;
    // The code is copied out before close(), and play_ runs only after the window is closed.
    const MazeCode code = *reading.code;
    close();
    play_(code);
}

void MazeCodeWindow::showEvent(QShowEvent* event)
{
    FramedWindow::showEvent(event);
    // Focus is set after the base class has shown the window, so typing lands in the line at once.
    Line_->setFocus();
}

} // namespace orbivane
