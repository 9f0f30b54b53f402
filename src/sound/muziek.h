#pragma once

#include <QString>

namespace sound {
class MediaPlayer;
}

// The two procedures of the background music, over the start screen's background player
// and its music register.
namespace Muziek {

// Starts the start-up piece when "\Geluid\radetsky.mid" exists under exactly that name.
void StartMuziek(sound::MediaPlayer& background);

// The toggle: with the setting "1" a playing piece stops and a stopped one plays;
// with any other setting the background player is stopped.
void WisselMuziek(const QString& txtMuziek, sound::MediaPlayer& background);

} // namespace Muziek
