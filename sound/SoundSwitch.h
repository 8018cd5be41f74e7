#pragma once

#include "game/SoundCues.h"
#include "sound/SoundPlayer.h"

#include <functional>

namespace orbivane {

// The walk's sounds with their on/off switch: switched off, a cue plays nothing and loads
// nothing. beforeClip runs just before a clip holds the caller, so that what has been drawn
// can reach the screen first.
class SoundSwitch final : public SoundCues {
public:
    explicit SoundSwitch(SoundPlayer& player) : player_(player) {}

    void setOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }
    void setBeforeClip(std::function<void()> beforeClip) { beforeClip_ = std::move(beforeClip); }

    void SonAvance() override;
    void SonStop() override;
    void SonFelicitations() override;

private:
    void play(int number);

    SoundPlayer& player_;
    std::function<void()> beforeClip_;
    bool on_ = true;
};

} // namespace orbivane
