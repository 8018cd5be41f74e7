/*
 * Plays in-memory WAV clips through one SDL audio device. The first clip opens the device lazily,
 * and the device then keeps the format SDL reported for it. openFor starts the audio subsystem
 * once and opens the device. After any failure failed_ stays set, and no later clip is tried. play
 * queues the samples and blocks until they drain, for at most the clip's length plus half a
 * second. The destructor closes the device and then quits the subsystem.
 */
#include "SdlSoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace orbivane {

namespace {

// The loaded samples of a clip, freed with the clip.
struct LoadedClip {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;

    // Runs on every return from play, so the samples SDL allocated are freed on each path.
    ~LoadedClip()
    {
        if (samples)
            SDL_FreeWAV(samples);
    }
};

} // namespace

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (initialised_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// wanted must point to an SDL_AudioSpec.
bool SdlSoundPlayer::openFor(const void* wanted)
{
    const auto* spec = static_cast<const SDL_AudioSpec*>(wanted);
    // Once the device is open, a clip must match the obtained frequency, channels and format
    // exactly; no conversion is done, so a clip in another format is refused.
    if (device_ != 0)
        return spec->freq == frequency_ && spec->channels == channels_ && spec->format == format_;
    if (failed_)
        return false;
    if (!initialised_) {
        // SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failed_ = true;
            return false;
        }
        initialised_ = true;
    }
    SDL_AudioSpec desired = *spec;
    desired.callback = nullptr; // samples are queued
    desired.samples = 512;
    SDL_AudioSpec obtained{};
    // The obtained values are kept below, and those values, not the request, set the device's
    // format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
    if (device_ == 0) {
        failed_ = true;
        return false;
    }
    frequency_ = obtained.freq;
    channels_ = obtained.channels;
    format_ = obtained.format;
    // Bytes per sample frame, e.g. 16-bit stereo: 16 / 8 * 2 = 4.
    bytesPerSample_ = SDL_AUDIO_BITSIZE(obtained.format) / 8 * obtained.channels;
    bufferSamples_ = obtained.samples;
    // Unpausing at once makes queued samples start playing as soon as they arrive.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSoundPlayer::play(std::span<const std::uint8_t> wav)
{
    if (failed_ || wav.empty())
        return;
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!source)
        return;
    LoadedClip clip;
    // freesrc is 1, so SDL closes source whether or not loading succeeds.
    if (!SDL_LoadWAV_RW(source, 1, &clip.spec, &clip.samples, &clip.length))
        return; // not a clip SDL can read
    if (!openFor(&clip.spec) || SDL_QueueAudio(device_, clip.samples, clip.length) != 0)
        return;

    using namespace std::chrono;
    // Example: 176400 bytes at 4 bytes per frame and 44100 Hz is 1 second, so the deadline is 1.5
    // seconds away.
    const double seconds = static_cast<double>(clip.length) / (bytesPerSample_ * frequency_);
    const auto deadline = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds + 0.5));
    while (SDL_GetQueuedAudioSize(device_) > 0 && steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(5));
    // The last queued buffer is still being played out by the device.
    const auto lastBuffer = duration<double>(static_cast<double>(bufferSamples_) / frequency_);
    // Example: 512 / 44100 is about 11.6 ms of extra wait, never past the deadline.
    std::this_thread::sleep_until(std::min(steady_clock::now() + duration_cast<steady_clock::duration>(lastBuffer), deadline));
}

} // namespace orbivane
