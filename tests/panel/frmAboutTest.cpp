/*
 * Tests for the about box and the panel's ShowAboutBox, using GoogleTest and the Qt widget tree.
 * Each test builds its own frmAbout and finds its controls by object name through child, so
 * renaming a control breaks these lookups. Mail clicks go to MailCatcher, which takes over the
 * mailto scheme from QDesktopServices for as long as it lives, so no real mail program is started.
 * The modal test depends on a zero-delay timer that fires inside the box's event loop, reads the
 * box and closes it.
 */
#include "panel/ZibPanel.h"
#include "panel/frmAbout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

namespace zibpanel {
namespace {

// Takes the addresses the box hands to the system instead of a mail program.
class MailCatcher final : public QObject {
    Q_OBJECT

public:
    // Registers the open slot by name for mailto URLs. QDesktopServices calls the slot through
    // this string, so the string must match the slot's name.
    MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    // Unregisters on destruction so that later tests get the default handling for mailto again.
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

    // Each URL handed over, in order. The click test expects exactly one of them after a left
    // click.
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

// Finds a descendant by type and object name. If none is found, it records a non-fatal failure
// that names the control and returns whatever findChild gave.
template <typename T>
T* child(const QWidget& box, const char* name)
{
    T* found = box.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(AboutBox, FirstLineNamesTheControlFileAndVersion)
{
    // The static text has two spaces between the file name and the version. The label below is
    // only required to end with that text.
    EXPECT_EQ(frmAbout::controlInfo(), QStringLiteral("ZibPanel6.ocx  V1.0.0"));
    const frmAbout box;
    const QLabel* info = child<QLabel>(box, "lblControlInfo");
    EXPECT_TRUE(info->text().endsWith(QStringLiteral(".ocx  V1.0.0")));
    EXPECT_TRUE(info->font().bold());
    // QColor(0x80, 0, 0) is a half-intensity red.
    EXPECT_EQ(info->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
}

TEST(AboutBox, IsAFixedToolWindowCaptionedWithTheLibrarysName)
{
    const frmAbout box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("À propos de ZibPanel6"));
    // windowType masks the flags down to the window-type bits, so this checks the tool type
    // whatever other hints are set.
    EXPECT_EQ(box.windowType(), Qt::Tool);
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes fix the box at 343 by 93 pixels, so it cannot be resized.
    EXPECT_EQ(box.minimumSize(), QSize(343, 93));
    EXPECT_EQ(box.maximumSize(), QSize(343, 93));
}

// One control's object name and its expected top-left position within the box, in pixels.
struct PlaceCase {
    const char* name;
    QPoint place;
};

// Makes GoogleTest show a case by its control name instead of its raw bytes in failure output.
void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class AboutBoxPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(AboutBoxPlaces, ControlsStandAtTheirTwipPlaces)
{
    const frmAbout box;
    EXPECT_EQ(child<QWidget>(box, GetParam().name)->pos(), GetParam().place);
}

// The name generator reuses the object name, so each case is reported under its control's name.
// These names are valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Box, AboutBoxPlaces,
                         testing::Values(PlaceCase{"lblControlInfo", {11, 10}}, PlaceCase{"lblLegalNotice", {11, 35}},
                                         PlaceCase{"lblEmail", {11, 58}}, PlaceCase{"cmdOk", {251, 33}}),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(AboutBox, OkClosesTheBox)
{
    frmAbout box;
    // The box is shown first, so the visibility check after the click proves that the button hid
    // it, not that it was never visible.
    box.show();
    const QPushButton* ok = child<QPushButton>(box, "cmdOk");
    EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
    EXPECT_EQ(ok->size(), QSize(84, 22));
    // QTest::mouseClick takes a non-const widget, so the const pointer is cast only to deliver the
    // event.
    QTest::mouseClick(const_cast<QPushButton*>(ok), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, ClickingTheAddressOpensItAsMailTo)
{
    // Created before the box and destroyed after it, so the handler is in place for both clicks.
    MailCatcher mail;
    frmAbout box;
    QLabel* email = child<QLabel>(box, "lblEmail");
    EXPECT_TRUE(email->font().underline());
    EXPECT_EQ(email->cursor().shape(), Qt::PointingHandCursor);
    // A right click must open nothing. Only the left button hands the address over.
    QTest::mouseClick(email, Qt::RightButton);
    EXPECT_TRUE(mail.opened.isEmpty());
    QTest::mouseClick(email, Qt::LeftButton);
    ASSERT_EQ(mail.opened.size(), 1);
    EXPECT_EQ(mail.opened.front().scheme(), QStringLiteral("mailto"));
    // The mailto path equals the label's text exactly, so the address carries no prefix or extra
    // characters.
    EXPECT_EQ(mail.opened.front().path(), email->text());
    EXPECT_TRUE(email->text().contains(QLatin1Char('@')));
}

TEST(AboutBox, ShowAboutBoxOpensANewModalBoxEachTime)
{
    ZibPanel panel;
    for (int call = 0; call < 2; ++call) {
        QString shown;
        // ShowAboutBox blocks in the modal box's loop. This timer fires inside that loop, records
        // the active modal's object name and caption, then closes it so the call can return. If no
        // modal is active, shown stays empty and the check below fails.
        QTimer::singleShot(0, [&shown] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            shown = modal->objectName() + QLatin1Char('|') + modal->windowTitle();
            modal->close();
        });
        panel.ShowAboutBox();
        EXPECT_EQ(shown, QStringLiteral("frmAbout|À propos de ZibPanel6"));
        // Checked on both passes: no frmAbout is left under the panel after the call returns, so
        // each call must build a new box.
        EXPECT_EQ(panel.findChild<frmAbout*>(), nullptr) << "the box is discarded when it closes";
    }
}

// The library carries its English texts; a host that installs them gets the box in English.
TEST(AboutBox, SpeaksEnglishWithTheLibrarysTranslation)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/zibpanel6/i18n/zibpanel6_en.qm")));
    // The translator is installed only while the box is constructed. Texts are taken at
    // construction, so removing it afterwards leaves this box in English.
    QCoreApplication::installTranslator(&english);
    frmAbout box;
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About ZibPanel6"));
    EXPECT_EQ(child<QPushButton>(box, "cmdOk")->text(), QStringLiteral("OK"));
    EXPECT_EQ(child<QLabel>(box, "lblLegalNotice")->text(), QStringLiteral("© The ZibPanel6 authors. Provided as is, without warranty."));
    // A box built after the removal is French again, which shows that the untranslated texts are
    // French.
    EXPECT_EQ(frmAbout().windowTitle(), QStringLiteral("À propos de ZibPanel6")) << "French again without it";
}

} // namespace
} // namespace zibpanel

#include "frmAboutTest.moc"
