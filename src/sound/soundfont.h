#pragma once

#include <QString>

namespace sound {

// The SoundFont every MIDI file is played with. The environment variable TONIVERS_SOUNDFONT
// names another file; otherwise our own bank beside the program, then the first of Debian's
// General MIDI SoundFonts that is installed, TimGM6mb first (see README.md in this folder for
// why). A setting that names no usable SoundFont is ignored for the default, and standard
// error says so once. Empty when none exists: MIDI files then play silently, with their
// states as usual.
QString soundFontPath();

// The SoundFont played when the setting is not used: our bank, else Debian's.
QString defaultSoundFont();

// Why the file at path cannot be a SoundFont, or empty when it may be one. Asks the file
// system first and reads at most a header, and that only from a regular file: a FIFO or a
// device is refused without opening it.
QString soundFontProblem(const QString& path);

// Whether samples are loaded per instrument when first needed instead of all at once:
// on for large SoundFonts, which would otherwise fill memory.
bool soundFontLoadsOnDemand(const QString& path);

} // namespace sound
