// The players of the engine: play and stop are posted to the audio thread, the play state
// is kept here.

#include "mixer.h"
#include "player.h"
#include "voice.h"

#include <cmath>

namespace sound {

namespace {

constexpr int Stopped = 0;
constexpr int Playing = 2;
constexpr int Closed = 6;

// The player's state as the UI thread knows it. Play and stop take effect here at once;
// the only news from the audio thread is that a play ran out by itself.
class EnginePlayer final : public Player {
public:
    // The synthesizer is made with the player, and not when the first MIDI file is set:
    // loading the SoundFont takes 50 to 300 ms, far too long for a click. For the sound card
    // it is made on a helper thread, so that making the players costs the screen that owns
    // them nothing; an offline mixer has no clock, so there it is made before returning.
    explicit EnginePlayer(Mixer& m) : mixer(m), voice(m.attach())
    {
        prepareSynth(*voice, mixer.sampleRate(), !mixer.isOffline());
    }

    ~EnginePlayer() override { mixer.detach(voice); }

    void setFileName(const QString& path) override
    {
        mixer.collect();
        std::unique_ptr<Source> source = openSource(path, *voice, mixer.sampleRate());
        const bool playable = source != nullptr;
        if (!source)
            source = silentSource(); // still ends whatever plays now
        source->gen = ++gen;
        // A file the audio thread has not taken yet was never heard: it goes straight away.
        delete voice->pending.exchange(source.release(), std::memory_order_acq_rel);
        post(false);
        state = playable ? Stopped : Closed;
        if (playable && autoStart)
            play();
    }

    void play() override
    {
        refresh();
        if (state != Stopped)
            return;
        post(true);
        playSeq = seq;
        state = Playing;
    }

    void stop() override
    {
        refresh();
        if (state == Closed)
            return;
        // Also when the piece counts as finished: a damaged file can leave a note sounding
        // after its last event, and stop must silence that too.
        post(false);
        state = Stopped;
    }

    int playState() override
    {
        refresh();
        return state;
    }

    void setPlayCount(int passes) override
    {
        voice->passes.store(passes < 1 ? 1 : passes, std::memory_order_relaxed);
    }

    void setVolume(int hundredthsOfDecibel) override
    {
        const int h = hundredthsOfDecibel > 0 ? 0 : hundredthsOfDecibel < -10000 ? -10000 : hundredthsOfDecibel;
        voice->gain.store(h <= -10000 ? 0.0f : float(std::pow(10.0, h / 2000.0)), std::memory_order_relaxed);
    }

    void setAutoStart(bool on) override { autoStart = on; }

    std::int64_t firstSoundNs() override
    {
        if (voice->firstSoundSeq.load(std::memory_order_acquire) != playSeq)
            return 0;
        return voice->firstSoundNs.load(std::memory_order_relaxed);
    }

private:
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

    Mixer& mixer;
    Voice* voice;
    int state = Closed;
    std::uint32_t gen = 0;
    std::uint64_t seq = 0;
    std::uint64_t playSeq = 0;
    bool autoStart = false;
};

} // namespace

} // namespace sound

extern "C" sound::Player* tonivers2_sound_player(sound::Mixer* mixer)
{
    return new sound::EnginePlayer(mixer ? *mixer : sound::Mixer::device());
}
