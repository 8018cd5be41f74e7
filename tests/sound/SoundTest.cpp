#include "sound/SdlSoundPlayer.h"
#include "sound/WavResources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orbivane {
namespace {

using namespace std::chrono_literals;

// The clips are 8-bit mono at 11,025 samples per second; silence is the middle value.
constexpr double SamplesPerSecond = 11025.0;
constexpr char Silence = '\x80';

std::uint32_t le32(const QByteArray& b, int at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

std::uint16_t le16(const QByteArray& b, int at)
{
    std::uint16_t v = 0;
    std::memcpy(&v, b.constData() + at, 2);
    return v;
}

double secondsToRun(const std::function<void()>& action)
{
    const auto started = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// SDL's disk driver writes what the device plays to a file, at the device's pace.
void useDiskDriver(const QString& file)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.toLocal8Bit().constData(), 1);
}

struct ClipCase {
    int number;
    std::uint32_t dataBytes;

    friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << "WAV " << c.number << " of " << c.dataBytes << " bytes"; }
};

class ClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipTest, IsAMono8Bit11kPcmWave)
{
    const auto clip = LoadWavResource(GetParam().number);
    ASSERT_TRUE(clip);
    ASSERT_GE(clip->size(), 44);
    EXPECT_EQ(clip->left(4), QByteArray("RIFF"));
    EXPECT_EQ(clip->mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(le16(*clip, 20), 1);       // PCM
    EXPECT_EQ(le16(*clip, 22), 1);       // mono
    EXPECT_EQ(le32(*clip, 24), 11025u);  // samples per second
    EXPECT_EQ(le16(*clip, 34), 8);       // bits per sample
    EXPECT_EQ(clip->mid(36, 4), QByteArray("data"));
    EXPECT_EQ(le32(*clip, 40), GetParam().dataBytes);
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipTest, testing::Values(ClipCase{16, 791}, ClipCase{17, 20608}, ClipCase{19, 2148}),
                         [](const auto& info) { return "Wav" + std::to_string(info.param.number); });

TEST(WavResources, AMissingClipPlaysNothing)
{
    EXPECT_FALSE(LoadWavResource(18));
}

TEST(SdlSoundPlayer, PlaysTheClipsSamplesAndWaitsForTheirEnd)
{
    QTemporaryDir dir;
    const QString capture = dir.filePath(QStringLiteral("played.raw"));
    useDiskDriver(capture);
    const auto clip = LoadWavResource(BumpSound);
    ASSERT_TRUE(clip);
    {
        SdlSoundPlayer player;
        const double took = secondsToRun([&] { PlayWavResource(player, BumpSound); });
        EXPECT_TRUE(player.usable());
        EXPECT_GE(took, 2148 / SamplesPerSecond) << "playing returns only once the clip has played";
        EXPECT_LT(took, 2148 / SamplesPerSecond + 0.5 + 0.2);
    }
    QFile played(capture);
    ASSERT_TRUE(played.open(QIODevice::ReadOnly));
    const QByteArray samples = played.readAll();
    const QByteArray expected = clip->mid(44, 2148);
    // A paused device plays silence, so the clip may come after some.
    const qsizetype at = samples.indexOf(expected);
    ASSERT_GE(at, 0) << "the clip is played whole";
    EXPECT_EQ(samples.left(at).count(Silence), at) << "after the silence, the samples begin with the clip's";
}

TEST(SdlSoundPlayer, NoDeviceMeansQuietReturns)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlSoundPlayer player;
    const double took = secondsToRun([&] {
        PlayWavResource(player, CongratulationSound);
        PlayWavResource(player, StepSound);
    });
    EXPECT_FALSE(player.usable());
    EXPECT_LT(took, 0.5) << "a missing device never holds the game";
}

TEST(SdlSoundPlayer, ABadClipIsIgnored)
{
    QTemporaryDir dir;
    useDiskDriver(dir.filePath(QStringLiteral("x.raw")));
    SdlSoundPlayer player;
    const std::uint8_t junk[] = {'R', 'I', 'F', 'F', 1, 2, 3};
    player.play(junk);
    player.play({});
    PlayWavResource(player, StepSound);
    EXPECT_TRUE(player.usable());

    // The device is open for the first clip's format; a clip in another one is skipped.
    QByteArray faster = *LoadWavResource(StepSound);
    qToLittleEndian<quint32>(22050, faster.data() + 24); // samples per second
    qToLittleEndian<quint32>(22050, faster.data() + 28); // bytes per second
    player.play({reinterpret_cast<const std::uint8_t*>(faster.constData()), static_cast<std::size_t>(faster.size())});
    EXPECT_TRUE(player.usable());
}

// A device that never opens: the disk driver writing into a pipe that nobody reads.
TEST(SdlSoundPlayer, AStuckDeviceIsGivenUpInTime)
{
    QTemporaryDir dir;
    const QByteArray pipe = dir.filePath(QStringLiteral("stuck")).toLocal8Bit();
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    useDiskDriver(QString::fromLocal8Bit(pipe));
    constexpr double slack = 0.1;
    constexpr double margin = 1.0;
    auto player = std::make_unique<SdlSoundPlayer>(std::chrono::milliseconds(100));

    const double first = secondsToRun([&] { PlayWavResource(*player, StepSound); });
    EXPECT_LT(first, 791 / SamplesPerSecond + slack + margin) << "opening the device holds the game a bounded time";
    EXPECT_FALSE(player->usable());
    const double second = secondsToRun([&] { PlayWavResource(*player, CongratulationSound); });
    EXPECT_LT(second, slack + margin) << "a device given up is not tried again";
    const double closing = secondsToRun([&] { player.reset(); });
    EXPECT_LT(closing, slack + margin) << "the stuck worker is not waited for";

    // Reading the pipe lets the device open at last, so that the process ends cleanly; the
    // clip whose caller stopped waiting is not played late.
    auto heard = std::async(std::launch::async, [&] {
        QFile reader(QString::fromLocal8Bit(pipe));
        return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
    });
    if (heard.wait_for(5s) != std::future_status::ready) {
        ::close(::open(pipe.constData(), O_WRONLY | O_NONBLOCK)); // lets the reader go
        FAIL() << "the worker does not close the device once it opens";
    }
    const QByteArray samples = heard.get();
    EXPECT_EQ(samples.count(Silence), samples.size());
}

struct SignalCase {
    int number;
    const char* name;
};

void PrintTo(const SignalCase& signal, std::ostream* out)
{
    *out << signal.name;
}

class SoundSignalTest : public testing::TestWithParam<SignalCase> {};

// A child process plays a clip, says so through a pipe, then waits to be ended by the signal.
TEST_P(SoundSignalTest, EndsTheProcessAfterASound)
{
    QTemporaryDir dir;
    useDiskDriver(dir.filePath(QStringLiteral("played.raw")));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(GetParam().number, SIG_DFL); // as in a game started from a terminal
        SdlSoundPlayer player;
        PlayWavResource(player, StepSound);
        const char played = player.usable() ? 'y' : 'n';
        (void)!write(ready[1], &played, 1);
        std::this_thread::sleep_for(5s);
        _exit(0);
    }
    close(ready[1]);
    char played = 0;
    EXPECT_EQ(read(ready[0], &played, 1), 1);
    close(ready[0]);
    EXPECT_EQ(played, 'y');
    kill(child, GetParam().number);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child outlived the signal";
    EXPECT_EQ(WTERMSIG(status), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Signals, SoundSignalTest, testing::Values(SignalCase{SIGTERM, "SIGTERM"}, SignalCase{SIGINT, "SIGINT"}),
                         [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orbivane
