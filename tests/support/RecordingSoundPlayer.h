#pragma once

#include "sound/SoundPlayer.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace orbivane::testing_support {

// Keeps the clips it is asked to play, and plays nothing; onPlay, when set, runs as each clip
// would start.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(std::span<const std::uint8_t> wav) override
    {
        clips.append(QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())));
        if (onPlay)
            onPlay();
    }
    QList<QByteArray> clips;
    std::function<void()> onPlay;
};

} // namespace orbivane::testing_support
