/*
 * Builds the fixed-size about dialog from positions given in twips, converted to pixels by
 * rounding. The constructor places three labels through addLabel, gives two of them a font and
 * colour, and adds a default Ok button that accepts. The dialog filters the e-mail label's events,
 * so releasing the left button on it opens a mailto URL.
 */
#include "frmAbout.h"

#include "ZibColors.h"
#include "ZibPanel6Version.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace zibpanel {

namespace {

constexpr int TwipsPerPixel = 15;

// Rounds to the nearest pixel: pixels(5145) = (5145 + 7) / 15 = 343. Because 15 / 2 is 7, a
// remainder of 8 rounds up and 7 rounds down: 22 twips gives 1 and 23 gives 2.
int pixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// Only the info and e-mail labels take this font; the legal notice keeps the dialog's default
// font.
QFont sansSerif825()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

// Only the WindowText role changes, which is the role a QLabel draws its text with.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// A tool window with only a title and a close button, which fits the fixed size.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QCoreApplication::translate("frmAbout", "À propos de %1").arg(QLatin1String(LibraryName)));
    // 343 by 93 pixels.
    setFixedSize(pixels(5145), pixels(1395));

    QLabel* info = addLabel("lblControlInfo", controlInfo(), 165, 150);
    QFont bold = sansSerif825();
    bold.setBold(true);
    info->setFont(bold);
    setTextColour(info, TranslateColor(0x000080));
    // Sized again because the bold font changed the text's extent.
    info->adjustSize();

    addLabel("lblLegalNotice", QCoreApplication::translate("frmAbout", LegalNotice), 165, 525);

    lblEmail_ = addLabel("lblEmail", QLatin1String(MakerEmail), 165, 870);
    QFont underlined = sansSerif825();
    underlined.setUnderline(true);
    lblEmail_->setFont(underlined);
    // The value has SystemColourBit set, so TranslateColor resolves it through the dialog's
    // palette.
    setTextColour(lblEmail_, TranslateColor(SystemColourBit + 0x0D, palette()));
    lblEmail_->setCursor(Qt::PointingHandCursor);
    lblEmail_->adjustSize();
    // The dialog watches the label's events; eventFilter handles the click.
    lblEmail_->installEventFilter(this);

    auto* ok = new QPushButton(QCoreApplication::translate("frmAbout", "Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setGeometry(pixels(3765), pixels(495), pixels(1260), pixels(330));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmAbout::controlInfo()
{
    // The fields are filled in order: name, major, minor, revision.
    return QStringLiteral("%1.ocx  V%2.%3.%4").arg(QLatin1String(LibraryName)).arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

QLabel* frmAbout::addLabel(const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    // left and top are twips, like the other positions here.
    label->move(pixels(left), pixels(top));
    label->adjustSize();
    return label;
}

// The address goes to the system's mail program; whether one answers is not the box's concern.
bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts; presses and other buttons pass through.
    if (watched == lblEmail_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        QDesktopServices::openUrl(QUrl(QStringLiteral("MailTo:") + lblEmail_->text()));
        // Returning true consumes the event, so the label itself never sees the click.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zibpanel
