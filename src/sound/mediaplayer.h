#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace sound {

class Mixer;

// A player for one .mid or .mp3 file at a time, as the screens use it: set a file, play,
// stop, read the play state. Every call returns at once; the sound goes on by itself.
// Lives on the UI thread; destroying it silences it at once.
class MediaPlayer {
public:
    // The play states the program reads; every other value means neither.
    static constexpr int Stopped = 0;
    static constexpr int Playing = 2;
    static constexpr int Closed = 6; // no file, or a file that could not be opened

    MediaPlayer();                        // plays through the sound card (opened on first use)
    explicit MediaPlayer(Mixer& mixer);   // plays through the given mixer, e.g. an offline one
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Ends whatever plays and loads `path` without starting it: the state reads Stopped
    // at once (a file that cannot be played is silent, never an error).
    void setFileName(const QString& path);
    void play();
    void stop();
    int playState() const;

    void setPlayCount(int passes);
    void setVolume(int hundredthsOfDecibel); // 0 is full volume, -200 is 2 dB softer
    void setAutoStart(bool on);
    void setAutoRewind(bool on);
    // The file last given and the settings, as given.
    QString fileName() const;
    int playCount() const;
    int volume() const;
    bool autoStart() const;
    bool autoRewind() const;

    // For measuring: the steady-clock time (ns) at which the first sound of the latest play
    // was handed on by the mixer, or 0 while it has not been.
    std::int64_t firstSoundNs() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace sound
