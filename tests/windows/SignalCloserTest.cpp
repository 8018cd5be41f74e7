/*
 * Runs the signal child program as a separate process with a mode, a marker file path and a
 * hard-exit delay, waits for its "ready" line, then sends it one or more signals. Each case then
 * checks that the child ended as if killed by that signal, and whether the marker file shows that
 * its close ran. The rows of SignalCase are gtest parameters, and PrintTo and the name generator
 * label each one by its name.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>


namespace {

// One row of the table: the child's mode, the signal and how often it is sent, the hard-exit delay
// given as text for the child's argument, and whether the marker should exist afterwards.
struct SignalCase {
    const char* name;
    const char* mode;  // how the child's close goes
    int signal;
    int times;         // how many signals are sent, a moment apart
    const char* hardExitSeconds;
    bool closedNormally;
};

void PrintTo(const SignalCase& c, std::ostream* out)
{
    *out << c.name;
}

class SignalCloserTest : public testing::TestWithParam<SignalCase> {};

TEST_P(SignalCloserTest, EndsThroughTheCloseOrAtTheLatestByTheHardExitAsTheSignalWould)
{
    const SignalCase& c = GetParam();
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("closed"));
    QProcess child;
    child.start(QStringLiteral(SIGNAL_CHILD), {QString::fromLatin1(c.mode), marker, QString::fromLatin1(c.hardExitSeconds)});
    ASSERT_TRUE(child.waitForStarted());
    // The child prints "ready" only from a zero-delay timer, so its event loop is already running
    // when the signals below arrive.
    ASSERT_TRUE(child.waitForReadyRead(5000));
    ASSERT_EQ(child.readAllStandardOutput().trimmed(), "ready");
    const pid_t pid = static_cast<pid_t>(child.processId());
    for (int i = 0; i < c.times; ++i) {
        ::kill(pid, c.signal);
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // two signals at once would be one
    }
    // The 10-second wait is longer than the 1-second hard exit but far shorter than the 60-second
    // one, so the last case passes only if the second signal ends the child.
    ASSERT_TRUE(child.waitForFinished(10000)) << "the child did not end";
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "ended as by the signal";
    // The test expects the exit code to carry the number of the signal that was sent.
    EXPECT_EQ(child.exitCode(), c.signal);
    // The marker is written only by a child in "closes" mode whose close actually ran.
    EXPECT_EQ(QFile::exists(marker), c.closedNormally);
}

// Three signals with a close that finishes, then two cases with a close that hangs: one ended by a
// 1-second hard exit and one ended by a second signal.
INSTANTIATE_TEST_SUITE_P(
    Signals, SignalCloserTest,
    testing::Values(SignalCase{"TermClosesNormally", "closes", SIGTERM, 1, "1", true},
                    SignalCase{"IntClosesNormally", "closes", SIGINT, 1, "1", true},
                    SignalCase{"HupClosesNormally", "closes", SIGHUP, 1, "1", true},
                    SignalCase{"AStuckCloseEndsByTheHardExit", "hangs", SIGTERM, 1, "1", false},
                    // The hard exit lies far beyond the wait: only the second signal can end it.
                    SignalCase{"ASecondSignalEndsAtOnce", "hangs", SIGTERM, 2, "60", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
