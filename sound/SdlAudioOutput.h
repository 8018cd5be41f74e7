#pragma once

#include <chrono>
#include <cstdint>
#include <span>

namespace orbivane {

// SDL2's default audio device, driven synchronously. Every call may block on the device, so
// one thread of its own makes all the calls, from construction to destruction. SDL never takes
// the process's signals. The device opens once, paused, for the first clip's format, and is
// unpaused only while a clip plays.
class SdlAudioOutput {
public:
    using Clock = std::chrono::steady_clock;

    SdlAudioOutput();
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Reads a RIFF WAVE clip, replacing the last one; false if SDL cannot read it.
    bool load(std::span<const std::uint8_t> wav);
    // How long the loaded clip plays.
    Clock::duration length() const;
    // Opens the device, once, for the format of the clip loaded then; false if it cannot.
    bool open();
    // Plays the loaded clip and returns once its last sample has been played; false if the
    // deadline came first. A clip in another format than the device's is not played.
    bool play(Clock::time_point deadline);

private:
    struct Format {
        int frequency = 0;
        int channels = 0;
        std::uint16_t encoding = 0;
        bool operator==(const Format&) const = default;
    };

    void release();
    Clock::duration lengthOf(std::uint32_t bytes) const;
    bool waitForTheEnd(Clock::time_point started, Clock::time_point deadline) const;

    std::uint8_t* samples_ = nullptr;
    std::uint32_t bytes_ = 0;
    Format clip_;

    std::uint32_t device_ = 0;
    Format deviceFormat_;
    std::uint32_t bufferBytes_ = 0;
    bool initialised_ = false;
};

} // namespace orbivane
