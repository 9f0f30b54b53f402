#pragma once

#include <fluidsynth.h>

namespace sound {

// The settings every synthesizer of the program is made with: in one place, so that the
// benchmark's offline floor renders exactly as the players do.
fluid_settings_t* newSynthSettings(int sampleRate, int midiChannels, bool samplesOnDemand);

} // namespace sound
