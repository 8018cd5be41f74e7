/*
 * Tests the about window opened through the fixture: its size, the credits image2 rising inside
 * the viewport image1, the restart past a height-based limit, pause and resume by clicking, and
 * the timer ending on close. It also checks the site button, which hands its address to an
 * injected opener or, with no opener and no browser available, logs nothing. Most tests call
 * tick() directly to step the scroll exactly; two let the window's own timer run.
 */
#include "tests/windows/SecondaryWindowFixture.h"
#include "windows/Apropos.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

namespace orbivane {
namespace {

using testing_support::CountOf;
using testing_support::Shown;

class AproposTest : public testing_support::SecondaryWindowFixture {
protected:
    Apropos* openAbout() { return open<Apropos>(SecondaryWindow::About); }

    // A point of the credits inside the viewport, in the credits' own coordinates.
    static QPoint visiblePoint(const Apropos& about) { return QPoint(50, 50 - about.image2()->y()); }
};

TEST_F(AproposTest, TheCreditsRiseFromBelowTheViewportOnePixelPerTick)
{
    startWithWindows();
    Apropos* about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->size(), QSize(356, 237));
    EXPECT_EQ(about->image1()->geometry(), QRect(39, 40, 277, 157));
    EXPECT_TRUE(about->scrolling());
    const QColor back = Shown(general.colour(InterfaceColour::DisplayBack));
    const QColor text = Shown(general.colour(InterfaceColour::OtherText));
    const QRect viewport = about->image1()->rect();
    // Before the first tick every viewport pixel is the display background colour.
    EXPECT_EQ(CountOf(about->image1()->grab().toImage(), back, viewport), viewport.width() * viewport.height())
        << "empty at first";

    for (int tick = 1; tick <= 3; ++tick) {
        about->tick();
        // After tick t, image2 is at 1 - t and the position is -t: tick 1 gives y 0 and position
        // -1, and tick 3 gives y -2 and position -3.
        EXPECT_EQ(about->image2()->y(), 1 - tick);
        EXPECT_EQ(about->scrollPosition(), -tick);
    }
    // Ticks continue until the position is 20 pixels past the viewport height, so the text has had
    // room to enter the view.
    while (about->scrollPosition() > -viewport.height() - 20)
        about->tick();
    EXPECT_GT(CountOf(about->image1()->grab().toImage(), text, viewport), 50) << "the name has risen into view";
}

TEST_F(AproposTest, TheOffsetStartsOverOnceBelowMinus0532TimesTheHeightOfTheCredits)
{
    startWithWindows();
    Apropos* about = openAbout();
    ASSERT_NE(about, nullptr);
    // The highest y must lie at or above this limit and less than one pixel past it; a height of
    // 500 gives -266.
    const double limit = -0.532 * about->image2()->height();
    int highest = 0;
    int ticks = 0;
    do {
        about->tick();
        highest = std::min(highest, about->image2()->y());
        ++ticks;
    } while (about->scrollPosition() != 0 && ticks < 10000);
    EXPECT_GE(highest, limit) << "never placed higher";
    EXPECT_LT(highest, limit + 1) << "placed at the last whole pixel above it";
    about->tick();
    EXPECT_EQ(about->image2()->y(), 0) << "and then from the top again";
}

TEST_F(AproposTest, AClickOnTheTextPausesAndASecondResumes)
{
    startWithWindows();
    Apropos* about = openAbout();
    ASSERT_NE(about, nullptr);
    // The real timer must move the credits by at least 2 pixels even though the window is modal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return about->scrollPosition() <= -2; }, 5000)) << "the timer runs while modal";
    QTest::mouseClick(about->image2(), Qt::LeftButton, {}, visiblePoint(*about));
    EXPECT_FALSE(about->scrolling());
    const int stopped = about->scrollPosition();
    // After waiting three tick intervals the paused position must not have moved.
    QTest::qWait(3 * static_cast<int>(Apropos::TickInterval.count()));
    EXPECT_EQ(about->scrollPosition(), stopped);
    QTest::mouseClick(about->image2(), Qt::LeftButton, {}, visiblePoint(*about));
    EXPECT_TRUE(about->scrolling());
    EXPECT_TRUE(QTest::qWaitFor([&] { return about->scrollPosition() < stopped; }, 5000));
}

TEST_F(AproposTest, ClosingWhileScrollingLeavesNoTimerBehind)
{
    startWithWindows();
    Apropos* about = openAbout();
    ASSERT_NE(about, nullptr);
    // The QPointer becomes null when the window is deleted, which is how destroyed() can tell.
    const QPointer<QWidget> alive(about);
    QTest::mouseClick(about->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(about->scrolling());
    EXPECT_TRUE(destroyed(alive));
}

TEST_F(AproposTest, TheSiteButtonHandsItsAddressToTheSystem)
{
    startWithWindows();
    Apropos* opened = openAbout();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->siteButton()->caption(), QStringLiteral("Visitez notre site : ") + SecondaryWindowOpener::siteAddress());
    EXPECT_TRUE(SecondaryWindowOpener::siteAddress().startsWith(QStringLiteral("http")));
    opened->close();

    std::vector<QUrl> asked;
    // The window is built directly with an opener that records each address and reports success,
    // so no real program is asked.
    auto* about = new Apropos(*window, general, QStringLiteral("https://orbivane.example/aide"), [&](const QUrl& url) {
        asked.push_back(url);
        return true;
    });
    QTest::mouseClick(about->siteButton(), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), QUrl(QStringLiteral("https://orbivane.example/aide")));
    about->close();
}

// Global because the message handler is a captureless lambda passed as a plain function pointer.
std::vector<QString> messages;

TEST_F(AproposTest, WithoutAHandlerTheSiteButtonOpensNothingAndSaysNothing)
{
    startWithWindows();
    Apropos* about = openAbout();
    ASSERT_NE(about, nullptr);
    // No program to hand the address to: an empty search path and no browser named.
    const QTemporaryDir nowhere;
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    qputenv("PATH", nowhere.path().toLocal8Bit());
    qunsetenv("BROWSER");
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages.push_back(message); });
    QTest::mouseClick(about->siteButton(), Qt::LeftButton);
    // The handler and PATH are restored right after the click; BROWSER comes back only if it had a
    // value.
    qInstallMessageHandler(previous);
    qputenv("PATH", path);
    if (!browser.isEmpty())
        qputenv("BROWSER", browser);
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    // The about window must still be the active modal widget.
    EXPECT_EQ(QApplication::activeModalWidget(), about) << "no other window came up";
    EXPECT_TRUE(about->isVisible());
}

} // namespace
} // namespace orbivane
