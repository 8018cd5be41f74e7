#include "sound/SdlSoundPlayer.h"

#include "sound/SdlAudioOutput.h"

#include <condition_variable>
#include <optional>
#include <utility>
#include <vector>

namespace orbivane {

using Clock = SdlAudioOutput::Clock;

// What the caller and the worker share. The worker holds its own reference, so that a worker
// left stuck in the device outlives the player safely.
struct SdlSoundPlayer::Handoff {
    explicit Handoff(std::chrono::milliseconds slack) : slack(slack) {}

    const std::chrono::milliseconds slack;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::vector<std::uint8_t>> clip; // handed over, not yet taken by the worker
    Clock::time_point started;                     // when the clip was handed over
    Clock::duration length{};                      // of the clip in hand, once read
    bool busy = false;                             // a clip is handed over and not finished
    bool givenUp = false;
    bool quit = false;
    bool exited = false;

    Clock::time_point deadline() const { return started + length + slack; }
};

namespace {

// Runs a blocking step of the worker with the handoff unlocked.
template <typename Step>
auto unlocked(std::unique_lock<std::mutex>& lock, Step step)
{
    lock.unlock();
    const auto result = step();
    lock.lock();
    return result;
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer(std::chrono::milliseconds slack)
    : handoff_(std::make_shared<Handoff>(slack))
    , worker_(run, handoff_)
{
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    std::unique_lock lock(handoff_->mutex);
    handoff_->quit = true;
    handoff_->changed.notify_all();
    const bool exited = handoff_->changed.wait_for(lock, handoff_->slack, [this] { return handoff_->exited; });
    lock.unlock();
    if (exited) {
        worker_.join();
        return;
    }
    // The worker is stuck inside the device: joining it would hang the program's exit, so it is
    // left to the end of the process with its own share of the handoff.
    worker_.detach();
}

bool SdlSoundPlayer::usable() const
{
    const std::lock_guard lock(handoff_->mutex);
    return !handoff_->givenUp;
}

void SdlSoundPlayer::play(std::span<const std::uint8_t> wav)
{
    Handoff& handoff = *handoff_;
    std::unique_lock lock(handoff.mutex);
    if (handoff.givenUp || wav.empty())
        return;
    handoff.clip.emplace(wav.begin(), wav.end());
    handoff.started = Clock::now();
    handoff.length = {};
    handoff.busy = true;
    handoff.changed.notify_all();
    // The deadline moves out by the clip's length once the worker has read it.
    while (handoff.busy && Clock::now() < handoff.deadline())
        handoff.changed.wait_until(lock, handoff.deadline());
    if (handoff.busy)
        handoff.givenUp = true; // the worker is stuck in the device: the walk goes on silently
}

void SdlSoundPlayer::run(std::shared_ptr<Handoff> handoff)
{
    {
        SdlAudioOutput output;
        std::unique_lock lock(handoff->mutex);
        while (nextClip(*handoff, lock))
            playClip(*handoff, lock, output);
    }
    const std::lock_guard lock(handoff->mutex);
    handoff->exited = true;
    handoff->changed.notify_all();
}

bool SdlSoundPlayer::nextClip(Handoff& handoff, std::unique_lock<std::mutex>& lock)
{
    handoff.changed.wait(lock, [&] { return handoff.quit || handoff.givenUp || handoff.clip; });
    return !handoff.quit && !handoff.givenUp;
}

void SdlSoundPlayer::playClip(Handoff& handoff, std::unique_lock<std::mutex>& lock, SdlAudioOutput& output)
{
    const std::vector<std::uint8_t> clip = std::move(*handoff.clip);
    handoff.clip.reset();
    if (unlocked(lock, [&] { return output.load(clip); })) {
        handoff.length = output.length();
        handoff.changed.notify_all();
        if (!unlocked(lock, [&] { return output.open(); }))
            handoff.givenUp = true;
        // A clip whose caller has stopped waiting is not played late.
        const Clock::time_point deadline = handoff.deadline();
        if (!handoff.givenUp && !unlocked(lock, [&] { return output.play(deadline); }))
            handoff.givenUp = true;
    }
    handoff.busy = false;
    handoff.changed.notify_all();
}

} // namespace orbivane
