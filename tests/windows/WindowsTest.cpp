/*
 * Tests the start window, the single-instance lock and the question asked about a second copy. The
 * start-window tests grab the window's picture to check the gradient and outline, then check that
 * the hand-over callback runs exactly once, after the event loop has started. The lock tests start
 * LOCK_HOLDER processes, which print "alone" or "another", and kill them without clean-up. They
 * also race two locks inside this process, and place assorted left-over entries at the lock path
 * before a copy starts. The question test answers the modal box from a zero-delay timer that fires
 * inside the box's own loop.
 */
#include "windows/Demarrer.h"
#include "windows/InstanceLock.h"
#include "windows/SecondCopyQuestion.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <ostream>
#include <thread>

#include <sys/stat.h>

namespace orbivane {
namespace {

TEST(Demarrer, BlackToBlueBandsThenHandsOverAtTheFirstTick)
{
    int loads = 0;
    Demarrer start([&](Demarrer& window) {
        ++loads;
        window.close();
    });
    EXPECT_EQ(start.size(), QSize(471, 130));
    EXPECT_EQ(start.windowTitle(), QStringLiteral("Démarrage"));
    EXPECT_TRUE(start.windowFlags() & Qt::FramelessWindowHint);
    const QImage picture = start.grab().toImage();
    // 256 bands of half a pixel each: black at the top, pure blue at the bottom (the outermost
    // rows are under the grey outline; the column right of the labels).
    int previousBlue = -1;
    // Rows 0-1 and 128-129 lie under the outline, so only rows 2 to 127 are checked, at column
    // 463.
    for (int y = 2; y < 128; ++y) {
        const QColor c = picture.pixelColor(463, y);
        ASSERT_EQ(c.red(), 0);
        ASSERT_EQ(c.green(), 0);
        // Blue must never decrease from one row to the next; red and green stay at zero
        // throughout.
        ASSERT_GE(c.blue(), previousBlue) << y;
        previousBlue = c.blue();
    }
    EXPECT_LE(picture.pixelColor(463, 2).blue(), 5);
    EXPECT_GE(picture.pixelColor(463, 127).blue(), 250);
    EXPECT_EQ(picture.pixelColor(0, 60), QColor(0xE0, 0xE0, 0xE0)) << "the outline";
    start.show();
    // Showing the window is not enough on its own; the callback waits for the event loop.
    EXPECT_EQ(loads, 0) << "nothing before the event loop runs";
    EXPECT_TRUE(QTest::qWaitFor([&] { return loads == 1; }, 2000));
    // The callback closed the window itself, so it is no longer visible after the hand-over.
    EXPECT_FALSE(start.isVisible());
}

TEST(Demarrer, HandsOverOnlyOnceItHasBeenPainted)
{
    using namespace std::chrono_literals;
    int loads = 0;
    Demarrer start([&](Demarrer&) { ++loads; }, 300ms);
    // Shown without reaching the screen, as a window the window manager has yet to map.
    start.setAttribute(Qt::WA_DontShowOnScreen);
    start.show();
    // After 100 ms the window has not been painted, so no hand-over may have happened yet.
    QTest::qWait(100);
    EXPECT_EQ(loads, 0) << "not painted: no hand-over yet";
    EXPECT_TRUE(QTest::qWaitFor([&] { return loads == 1; }, 2000)) << "a window never shown still hands over";
    // The extra 50 ms shows the callback does not fire a second time.
    QTest::qWait(50);
    EXPECT_EQ(loads, 1);
}

// Each test gets a fresh temporary directory, so lock paths never carry over between tests.
class InstanceLockTest : public testing::Test {
protected:
    QString lockPath() const { return dir.filePath(QStringLiteral("orbivane.lock")); }

    // A copy of the program in another process; it says whether it found another copy.
    QByteArray startCopy(QProcess& copy)
    {
        copy.start(QStringLiteral(LOCK_HOLDER), {lockPath()});
        // An empty result makes the caller's comparison fail instead of waiting forever on a copy
        // that is silent or could not start.
        if (!copy.waitForStarted() || !copy.waitForReadyRead(5000))
            return {};
        return copy.readAllStandardOutput().trimmed();
    }

    static void end(QProcess& copy)
    {
        copy.kill(); // no clean-up: as if it crashed
        copy.waitForFinished();
    }

    QTemporaryDir dir;
};

TEST_F(InstanceLockTest, EveryRunningCopyCountsUntilItEndsHoweverItEnds)
{
    QProcess first;
    QProcess second;
    ASSERT_EQ(startCopy(first), "alone");
    // The holder reports the copy it found yet keeps running, so both copies hold the lock at the
    // same time.
    ASSERT_EQ(startCopy(second), "another") << "the user answered yes";
    end(first);
    {
        InstanceLock third(lockPath());
        // The first copy was killed, but the surviving second copy still makes a new lock fail.
        EXPECT_FALSE(third.acquire()) << "the second copy still runs";
    }
    end(second);
    InstanceLock afterBoth(lockPath());
    // Once both copies are killed, the lock is free again even though neither of them cleaned up.
    EXPECT_TRUE(afterBoth.acquire());
}

TEST_F(InstanceLockTest, TwoCopiesStartingTogetherAreNeverBothAlone)
{
    // Each of the 200 rounds uses its own path, so no round sees a lock left by an earlier one.
    for (int round = 0; round < 200; ++round) {
        const QString path = dir.filePath(QStringLiteral("race-%1.lock").arg(round));
        InstanceLock first(path);
        InstanceLock second(path);
        std::atomic<bool> go{false};
        bool firstAlone = false;
        bool secondAlone = false;
        // Both threads spin on the shared flag so that their acquire calls start as close together
        // as possible.
        std::thread a([&] {
            while (!go) {
            }
            firstAlone = first.acquire();
        });
        std::thread b([&] {
            while (!go) {
            }
            secondAlone = second.acquire();
        });
        go = true;
        a.join();
        b.join();
        ASSERT_NE(firstAlone, secondAlone) << "exactly one of them is alone, round " << round;
    }
}

// What may stand at the lock's path when the program starts.
struct LeftOverCase {
    const char* name;
    // Returns false if the entry could not be created; the test asserts on this before starting a
    // copy.
    std::function<bool(const QString& path)> make;
};

void PrintTo(const LeftOverCase& c, std::ostream* out)
{
    *out << c.name;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // True only if the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class LeftOverLockTest : public InstanceLockTest, public testing::WithParamInterface<LeftOverCase> {};

TEST_P(LeftOverLockTest, HasNoOwnerSoTheCopyIsAloneAndCountsFromThen)
{
    ASSERT_TRUE(GetParam().make(lockPath()));
    QProcess first;
    EXPECT_EQ(startCopy(first), "alone");
    InstanceLock second(lockPath());
    // The copy that started over the left-over entry now holds the lock, so an acquire in this
    // process fails.
    EXPECT_FALSE(second.acquire());
    end(first);
}

// Entries at the lock path: an empty file, a file of unreadable bytes, a file naming a process
// number, an empty directory, a FIFO with mode 0600, and a symbolic link to a path that is never
// created.
INSTANTIATE_TEST_SUITE_P(
    AtTheLockPath, LeftOverLockTest,
    testing::Values(LeftOverCase{"EmptyFile", [](const QString& p) { return writeFile(p, {}); }},
                    LeftOverCase{"GarbledFile", [](const QString& p) { return writeFile(p, "\xff\x00zz\n-1\n"); }},
                    LeftOverCase{"DeadCopysPid", [](const QString& p) { return writeFile(p, "999999\norbivane\nhost\n"); }},
                    LeftOverCase{"EmptyDirectory", [](const QString& p) { return QDir().mkdir(p); }},
                    LeftOverCase{"Fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
                    LeftOverCase{"DanglingLink", [](const QString& p) { return QFile::link(p + QStringLiteral(".gone"), p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstanceLockTest, ALockThatCannotBeMadeNeitherAsksNorHangs)
{
    // A directory holding a subdirectory, so the lock file cannot be created at that path.
    ASSERT_TRUE(QDir().mkpath(lockPath() + QStringLiteral("/kept")));
    InstanceLock lock(lockPath());
    testing::internal::CaptureStderr();
    // Acquire still reports success, so the program runs as if alone instead of asking or
    // blocking.
    EXPECT_TRUE(lock.acquire());
    const std::string err = testing::internal::GetCapturedStderr();
    // Exactly one line of warning is expected on stderr.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(QFileInfo::exists(lockPath() + QStringLiteral("/kept"))) << "nothing of the user's is removed";
}

TEST(SecondCopyQuestion, AsksWithNoAsTheDefault)
{
    // Both answers are tried, each with its own timer and its own check.
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed ASSERT here only leaves the lambda; the checked flag below catches a check
            // that never ran.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Orbivane"));
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->text(), QStringLiteral("Orbivane est déjà en cours d'exécution.\nSouhaitez-vous exécuter "
                                                  "une nouvelle instance ?"));
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
            checked = true;
            box->button(answer)->click();
        });
        // ConfirmSecondCopy returns true only when Yes was clicked.
        EXPECT_EQ(ConfirmSecondCopy(), answer == QMessageBox::Yes);
        EXPECT_TRUE(checked);
    }
}

} // namespace
} // namespace orbivane
