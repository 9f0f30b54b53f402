#pragma once

#include <QString>

namespace sound {

// The SoundFont every MIDI file is played with. The environment variable TONIVERS_SOUNDFONT
// names another file; otherwise the first of Debian's General MIDI SoundFonts that is
// installed, TimGM6mb first (see README.md in this folder for why). Empty when none exists:
// MIDI files then play silently, with their states as usual.
QString soundFontPath();

// Whether samples are loaded per instrument when first needed instead of all at once:
// on for large SoundFonts, which would otherwise fill memory.
bool soundFontLoadsOnDemand(const QString& path);

} // namespace sound
