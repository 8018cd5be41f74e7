#pragma once

#include "game/SoundCues.h"

#include <string>
#include <vector>

namespace orbivane::testing_support {

// Keeps the names of the cues the walk plays, in order.
class RecordingCues final : public SoundCues {
public:
    void SonAvance() override { played.push_back("step"); }
    void SonStop() override { played.push_back("bump"); }
    void SonFelicitations() override { played.push_back("bravo"); }
    std::vector<std::string> played;
};

} // namespace orbivane::testing_support
