#include "mediaplayer.h"

#include "mixer.h"
#include "voice.h"

#include <cmath>

namespace sound {

// The player's state as the UI thread knows it. Play and stop take effect here at once;
// the only news from the audio thread is that a play ran out by itself.
struct MediaPlayer::Impl {
    Mixer& mixer;
    Voice* voice;
    int state = Closed;
    std::uint32_t gen = 0;
    std::uint64_t seq = 0;
    std::uint64_t playSeq = 0;
    bool autoStart = false;
    bool autoRewind = false;
    int passes = 1;
    int volume = 0;
    QString fileName;

    explicit Impl(Mixer& m) : mixer(m), voice(m.attach()) {}

    void post(bool play)
    {
        ++seq;
        voice->control.store(Control{seq, gen, play}.pack(), std::memory_order_release);
    }

    void refresh()
    {
        if (state != Playing)
            return;
        if (voice->unattached || voice->ended.load(std::memory_order_acquire) == playSeq)
            state = Stopped;
    }
};

MediaPlayer::MediaPlayer() : MediaPlayer(Mixer::device()) {}

// The synthesizer is made with the player, and not when the first MIDI file is set: loading
// the SoundFont takes 50 to 300 ms, far too long for a click. For the sound card it is made
// on a helper thread, so that making the players costs the screen that owns them nothing; an
// offline mixer has no clock, so there it is made before the constructor returns.
MediaPlayer::MediaPlayer(Mixer& mixer) : d(std::make_unique<Impl>(mixer))
{
    prepareSynth(*d->voice, mixer.sampleRate(), !mixer.isOffline());
}

MediaPlayer::~MediaPlayer()
{
    d->mixer.detach(d->voice);
}

void MediaPlayer::setFileName(const QString& path)
{
    d->fileName = path;
    d->mixer.collect();
    std::unique_ptr<Source> source = openSource(path, *d->voice, d->mixer.sampleRate());
    const bool playable = source != nullptr;
    if (!source)
        source = silentSource(); // still ends whatever plays now
    source->gen = ++d->gen;
    // A file the audio thread has not taken yet was never heard: it goes straight away.
    delete d->voice->pending.exchange(source.release(), std::memory_order_acq_rel);
    d->post(false);
    d->state = playable ? Stopped : Closed;
    if (playable && d->autoStart)
        play();
}

void MediaPlayer::play()
{
    d->refresh();
    if (d->state != Stopped)
        return;
    d->post(true);
    d->playSeq = d->seq;
    d->state = Playing;
}

void MediaPlayer::stop()
{
    d->refresh();
    if (d->state == Closed)
        return;
    // Also when the piece counts as finished: a damaged file can leave a note sounding
    // after its last event, and stop must silence that too.
    d->post(false);
    d->state = Stopped;
}

int MediaPlayer::playState() const
{
    d->refresh();
    return d->state;
}

void MediaPlayer::setPlayCount(int passes)
{
    d->passes = passes;
    d->voice->passes.store(passes < 1 ? 1 : passes, std::memory_order_relaxed);
}

void MediaPlayer::setVolume(int hundredthsOfDecibel)
{
    d->volume = hundredthsOfDecibel;
    const int h = hundredthsOfDecibel > 0 ? 0 : hundredthsOfDecibel < -10000 ? -10000 : hundredthsOfDecibel;
    d->voice->gain.store(h <= -10000 ? 0.0f : float(std::pow(10.0, h / 2000.0)), std::memory_order_relaxed);
}

void MediaPlayer::setAutoStart(bool on) { d->autoStart = on; }

// Where a stopped piece goes on is ours to choose: it always starts again from its
// beginning, so the setting changes nothing audible.
void MediaPlayer::setAutoRewind(bool on) { d->autoRewind = on; }

QString MediaPlayer::fileName() const { return d->fileName; }
int MediaPlayer::playCount() const { return d->passes; }
int MediaPlayer::volume() const { return d->volume; }
bool MediaPlayer::autoStart() const { return d->autoStart; }
bool MediaPlayer::autoRewind() const { return d->autoRewind; }

std::int64_t MediaPlayer::firstSoundNs() const
{
    if (d->voice->firstSoundSeq.load(std::memory_order_acquire) != d->playSeq)
        return 0;
    return d->voice->firstSoundNs.load(std::memory_order_relaxed);
}

} // namespace sound
