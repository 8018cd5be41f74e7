#include "sound/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <thread>

namespace orbivane {

namespace {

// About 12 ms at 11,025 samples per second: a clip waits at most this long for the device.
constexpr Uint16 BufferSamples = 128;

// How often the end of the queue is looked for, near the end of a clip.
constexpr auto Poll = std::chrono::milliseconds(1);

} // namespace

SdlAudioOutput::SdlAudioOutput()
{
    // SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

SdlAudioOutput::~SdlAudioOutput()
{
    release();
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (initialised_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps its per-thread data for a thread it did not start until it is told to drop it.
    SDL_TLSCleanup();
}

void SdlAudioOutput::release()
{
    if (samples_)
        SDL_FreeWAV(samples_);
    samples_ = nullptr;
    bytes_ = 0;
}

bool SdlAudioOutput::load(std::span<const std::uint8_t> wav)
{
    release();
    if (wav.empty() || wav.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!source)
        return false;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(source, 1, &spec, &samples, &bytes))
        return false;
    samples_ = samples;
    bytes_ = bytes;
    clip_ = {spec.freq, spec.channels, spec.format};
    return true;
}

SdlAudioOutput::Clock::duration SdlAudioOutput::lengthOf(std::uint32_t bytes) const
{
    const int bytesPerSecond = SDL_AUDIO_BITSIZE(clip_.encoding) / 8 * clip_.channels * clip_.frequency;
    if (bytesPerSecond <= 0)
        return {};
    const std::chrono::duration<double> seconds(static_cast<double>(bytes) / bytesPerSecond);
    return std::chrono::duration_cast<Clock::duration>(seconds);
}

SdlAudioOutput::Clock::duration SdlAudioOutput::length() const
{
    return lengthOf(bytes_);
}

bool SdlAudioOutput::open()
{
    if (device_ != 0)
        return true;
    if (!initialised_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        initialised_ = true;
    }
    SDL_AudioSpec desired{};
    desired.freq = clip_.frequency;
    desired.format = clip_.encoding;
    desired.channels = static_cast<Uint8>(clip_.channels);
    desired.samples = BufferSamples;
    desired.callback = nullptr; // samples are queued
    SDL_AudioSpec obtained{};
    // SDL opens the device paused, and converts to what the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
    if (device_ == 0)
        return false;
    deviceFormat_ = clip_;
    bufferBytes_ = std::max<Uint32>(obtained.size, 1);
    return true;
}

bool SdlAudioOutput::play(Clock::time_point deadline)
{
    if (device_ == 0 || clip_ != deviceFormat_ || SDL_QueueAudio(device_, samples_, bytes_) != 0)
        return true; // nothing to wait for
    const auto started = Clock::now();
    SDL_PauseAudioDevice(device_, 0);
    const bool ended = waitForTheEnd(started, deadline);
    SDL_PauseAudioDevice(device_, 1);
    SDL_ClearQueuedAudio(device_); // what a missed deadline left behind
    return ended;
}

// The device takes the queue one buffer at a time: once the queue is empty the last buffer has
// started, and the clip ends when that buffer's share of it has played. No device plays a clip
// faster than its length.
bool SdlAudioOutput::waitForTheEnd(Clock::time_point started, Clock::time_point deadline) const
{
    const auto bufferLength = lengthOf(bufferBytes_);
    // The queue cannot drain before the clip has all but played: no need to look earlier.
    std::this_thread::sleep_until(std::min(started + length() - 2 * bufferLength, deadline));
    while (SDL_GetQueuedAudioSize(device_) > 0) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(Poll);
    }
    const std::uint32_t lastShare = bytes_ % bufferBytes_ == 0 ? std::min(bytes_, bufferBytes_) : bytes_ % bufferBytes_;
    std::this_thread::sleep_until(std::min(std::max(started + length(), Clock::now() + lengthOf(lastShare)), deadline));
    return true;
}

} // namespace orbivane
