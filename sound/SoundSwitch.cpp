/*
 * Each cue hands its clip number to play, which drops it while switched off and otherwise runs the
 * hook before the clip.
 */
#include "sound/SoundSwitch.h"

#include "sound/WavResources.h"

namespace orbivane {

void SoundSwitch::SonAvance()
{
    play(StepSound);
}

void SoundSwitch::SonStop()
{
    play(BumpSound);
}

void SoundSwitch::SonFelicitations()
{
    play(CongratulationSound);
}

void SoundSwitch::play(int number)
{
    if (!on_)
        return;
    if (beforeClip_)
        beforeClip_();
    PlayWavResource(player_, number);
}

} // namespace orbivane
