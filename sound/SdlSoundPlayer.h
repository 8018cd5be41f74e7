#pragma once

#include "sound/SoundPlayer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace orbivane {

class SdlAudioOutput;

// Plays clips through SDL2 on a worker thread that makes every SDL call, so that a stuck
// device cannot hold the caller: play() waits for the clip's end, but never longer than the
// clip's length and the slack, opening the device included. A device that fails to open or
// misses that deadline is given up for the rest of the run, and later clips return at once.
class SdlSoundPlayer final : public SoundPlayer {
public:
    explicit SdlSoundPlayer(std::chrono::milliseconds slack = std::chrono::milliseconds(500));
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(std::span<const std::uint8_t> wav) override;

    // False once the audio device failed to open or missed a deadline.
    bool usable() const;

private:
    struct Handoff;

    static void run(std::shared_ptr<Handoff> handoff);
    static bool nextClip(Handoff& handoff, std::unique_lock<std::mutex>& lock);
    static void playClip(Handoff& handoff, std::unique_lock<std::mutex>& lock, SdlAudioOutput& output);

    std::shared_ptr<Handoff> handoff_;
    std::thread worker_;
};

} // namespace orbivane
