/*
 * Tests the window that reads a maze code. Each test starts the main window with its real
 * secondary windows, opens this one with Ctrl+L, and drives its line, its OK button and its keys.
 * It then checks which code the main view draws. While the text is not a code, OK stays disabled
 * and a reason shows. A code with spaces around it or a lower-case letter is taken and written
 * back in its usual form, and the window is destroyed once it is played or cancelled.
 */
#include "tests/windows/SecondaryWindowFixture.h"
#include "windows/MazeCodeWindow.h"

#include "game/MazeCodeText.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

namespace orbivane {
namespace {

class MazeCodeWindowTest : public testing_support::SecondaryWindowFixture {
protected:
    MazeCodeWindow* openIt() { return open<MazeCodeWindow>(SecondaryWindow::MazeCode); }
    // The casts go through the QPointer, so a test can keep w guarded: w reads null once the
    // window is deleted, which is what destroyed() checks.
    static MazeCodeWindow* typed(const QPointer<QWidget>& w) { return static_cast<MazeCodeWindow*>(w.data()); }
    // This reads the code from the layer picture of the main maze view, so the tests see the maze
    // actually shown rather than what the window holds.
    std::string codeShown() const { return window->mazeView().layerPicture().code.toStdString(); }
};

TEST_F(MazeCodeWindowTest, ReadsTheCodeAsItIsTypedAndOkPlaysIt)
{
    startWithWindows();
    QPointer<QWidget> w = openIt();
    ASSERT_TRUE(w);
    EXPECT_EQ(typed(w)->focusWidget(), typed(w)->line()) << "the line takes the keys at once";
    EXPECT_FALSE(typed(w)->okButton()->isEnabled()) << "nothing typed yet";
    EXPECT_TRUE(typed(w)->reason()->text().isEmpty());

    // This reads as typed, but only four digits follow the dash, so the text is still not a code
    // when the keys are done.
    QTest::keyClicks(typed(w)->line(), QStringLiteral("n16x10-1234"));
    EXPECT_FALSE(typed(w)->okButton()->isEnabled());
    EXPECT_FALSE(typed(w)->reason()->text().isEmpty()) << "the reason shows while the text is no code";
    QTest::keyClick(typed(w)->line(), Qt::Key_Return);
    // Return does nothing while OK is disabled; w is still non-null, so the window was not
    // deleted.
    EXPECT_TRUE(w) << "Return with no code keeps the window";

    // The spaces around the code and its lower-case letter are accepted; the code is expected back
    // below as "C30x20-12345678".
    typed(w)->line()->setText(QStringLiteral(" c30x20-12345678 "));
    EXPECT_TRUE(typed(w)->okButton()->isEnabled());
    EXPECT_TRUE(typed(w)->reason()->text().isEmpty());
    QTest::mouseClick(typed(w)->okButton(), Qt::LeftButton);
    EXPECT_TRUE(destroyed(w));
    // The test waits for the maze to be ready before reading its code and its columns.
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(codeShown(), "C30x20-12345678");
    EXPECT_EQ(maze().Dims.Cols, 30);
}

TEST_F(MazeCodeWindowTest, ReturnPlaysAndEscapeChangesNothing)
{
    startWithWindows();
    // This is the code shown before the window opens; Escape must leave it unchanged even though a
    // valid code was typed.
    const std::string first = codeShown();
    QPointer<QWidget> w = openIt();
    ASSERT_TRUE(w);
    typed(w)->line()->setText(QStringLiteral("C20x12-12345678"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(destroyed(w));
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(codeShown(), first);

    // The main window is made active again after the first window closes, before Ctrl+L opens the
    // window a second time.
    window->activateWindow();
    QCoreApplication::processEvents();
    w = openIt();
    ASSERT_TRUE(w);
    typed(w)->line()->setText(QStringLiteral("C20x12-12345678"));
    QTest::keyClick(typed(w)->line(), Qt::Key_Return);
    EXPECT_TRUE(destroyed(w));
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(codeShown(), "C20x12-12345678");
}

TEST_F(MazeCodeWindowTest, TakesNoMoreThanACodeCanHold)
{
    startWithWindows();
    QPointer<QWidget> w = openIt();
    ASSERT_TRUE(w);
    // Ten thousand digits are cut to MaxMazeCodeChars, and a run of digits alone is still no code,
    // so OK stays disabled.
    typed(w)->line()->setText(QString(10000, QLatin1Char('9')));
    EXPECT_EQ(typed(w)->line()->text().size(), static_cast<qsizetype>(MaxMazeCodeChars));
    EXPECT_FALSE(typed(w)->okButton()->isEnabled());
}

} // namespace
} // namespace orbivane
