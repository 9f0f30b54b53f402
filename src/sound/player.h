#pragma once

#include <QString>

#include <cstdint>

namespace sound {

class Mixer;

// A player inside the sound engine, behind MediaPlayer (mediaplayer.h says what each call
// means). The engine (mixer, sources and the sound libraries) is a library of its own that
// the program loads once its first window is on screen: the splash does not wait for it.
class Player {
public:
    virtual ~Player() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual int playState() = 0;
    virtual void setPlayCount(int passes) = 0;
    virtual void setVolume(int hundredthsOfDecibel) = 0;
    virtual void setAutoStart(bool on) = 0;
    virtual std::int64_t firstSoundNs() = 0;
};

// A player of the engine on `mixer`, or on the sound card's mixer when that is nullptr;
// nullptr when the engine cannot be had. The program loads the engine (engineloader.cpp);
// tests and benchmarks link it in (enginelinked.cpp).
Player* newPlayer(Mixer* mixer);

} // namespace sound

// The engine's one entry point, found by name when the program loads it.
extern "C" sound::Player* tonivers2_sound_player(sound::Mixer* mixer);
