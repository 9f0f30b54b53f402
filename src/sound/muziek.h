#pragma once

#include <QString>

namespace sound {
class MediaPlayer;
}

// The procedures of the background music and the sound effects, over the start screen's
// music register txtMuziek, its background player MediaPlayer1 and its effect player
// MediaPlayer2. Every screen reaches them here.
namespace Muziek {

// Starts the start-up piece when "\Geluid\radetsky.mid" exists under exactly that name.
void StartMuziek(sound::MediaPlayer& background);

// The toggle: with the setting "1" a playing piece stops and a stopped one plays;
// with any other setting the background player is stopped.
void WisselMuziek();

// The way into a listening screen: background music that plays falls silent, music that
// was stopped stays stopped. The way out brings back only what the way in silenced.
void StilOmTeLuisteren();
void NaHetLuisteren();

// The background player is given another piece: media base + `relative`.
void SetAchtergrond(const QString& relative);

// The effect sequence: stop the effect player, give it media base + `relative`, play.
void SpeelEffect(const QString& relative);

// The sequence's three steps, for handlers that choose the file between stop and play.
void StopEffect();
void SetEffect(const QString& relative);
void PlayEffect();

} // namespace Muziek
