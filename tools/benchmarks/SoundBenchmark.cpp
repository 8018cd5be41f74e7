// What one sound costs the walk: the time a synchronous play holds its caller, per clip.
// SDL's disk driver stands in for a sound card: it writes what the device plays to a file and,
// with SDL_DISKAUDIODELAY unset, sleeps one buffer period after each buffer, so it plays in
// real time. The extra time over the clip's own length is reported as "over_ms".
#include "sound/SdlSoundPlayer.h"
#include "sound/WavResources.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using namespace orbivane;

// One player for every run, its device already open, as in the game after the first sound.
std::unique_ptr<SdlSoundPlayer> player;

// All clips are 8-bit mono at 11,025 samples per second, after a 44-byte header.
double clipMilliseconds(const QByteArray& clip)
{
    return 1000.0 * static_cast<double>(clip.size() - 44) / 11025.0;
}

void BM_PlaySound(benchmark::State& state)
{
    const auto clip = LoadWavResource(static_cast<int>(state.range(0)));
    if (!clip) {
        state.SkipWithError("missing clip");
        return;
    }
    const std::span wav(reinterpret_cast<const std::uint8_t*>(clip->constData()), static_cast<std::size_t>(clip->size()));
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state)
        player->play(wav);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    const double perSound = took.count() / static_cast<double>(state.iterations());
    state.counters["clip_ms"] = clipMilliseconds(*clip);
    state.counters["over_ms"] = perSound - clipMilliseconds(*clip);
    if (!player->usable())
        state.SkipWithError("no audio device");
}

// 16 step, 19 bump, 17 congratulation.
BENCHMARK(BM_PlaySound)->ArgName("clip")->Arg(StepSound)->Arg(BumpSound)->Arg(CongratulationSound)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir dir;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", dir.filePath(QStringLiteral("played.raw")).toLocal8Bit().constData(), 1);
    player = std::make_unique<SdlSoundPlayer>();
    PlayWavResource(*player, StepSound); // opens the device
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    player.reset();
    return 0;
}
