#pragma once

// Inside the sound library only: what a player and the mixer share.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

namespace sound {

// One file, ready to play. Built and validated on the UI thread, then handed to the audio
// thread, which alone calls start/stop/render; handed back to the UI thread to be freed.
class Source {
public:
    virtual ~Source() = default;
    // Audio thread. Starts from the beginning for `passes` passes in a row.
    virtual void start(int passes) = 0;
    // Audio thread. Silences at once.
    virtual void stop() = 0;
    // Audio thread. Overwrites `frames` interleaved stereo frames; returns true when the
    // last pass ran out in this block (the rest of the block is the tail or silence).
    virtual bool render(float* out, int frames) = 0;
    // Audio thread. Whether render() still has anything to give (playing, or a tail).
    virtual bool active() const = 0;

    std::uint32_t gen = 0; // which set-file-name of the player made it
};

// The MIDI synthesizer of one player: made when the player is made (on a helper thread for
// the device, at once for an offline mixer), used by the audio thread, freed with the voice.
struct Synth;
void destroySynth(Synth* synth);

// The control word the UI thread writes: a sequence number (every play and stop gets a new
// one), the generation of the file it concerns, and whether it is a play. The word keeps only
// the low GenBits of the generation, so a generation is compared with a word's only through
// sameFile(), which looks at the same bits on both sides: after 2^24 file names the count
// wraps and the two still agree.
struct Control {
    static constexpr int GenBits = 24;
    static constexpr std::uint32_t GenMask = (std::uint32_t(1) << GenBits) - 1;

    std::uint64_t seq = 0;
    std::uint32_t gen = 0;
    bool play = false;

    std::uint64_t pack() const { return (seq << (GenBits + 1)) | (std::uint64_t(gen & GenMask) << 1) | (play ? 1 : 0); }
    static Control unpack(std::uint64_t w)
    {
        return {w >> (GenBits + 1), std::uint32_t((w >> 1) & GenMask), (w & 1) != 0};
    }
    // Whether this word concerns the file of generation `gen`.
    bool sameFile(std::uint32_t fileGen) const { return gen == (fileGen & GenMask); }
};

struct Voice {
    ~Voice();

    // Written by the UI thread.
    std::atomic<Source*> pending{nullptr};
    std::atomic<std::uint64_t> control{0};
    std::atomic<float> gain{1.0f};
    std::atomic<int> passes{1};

    // Written by the audio thread.
    std::atomic<std::uint64_t> ended{0};          // seq of the play that ran out by itself
    std::atomic<std::uint64_t> firstSoundSeq{0};  // seq of the play whose first sound left render()
    std::atomic<std::int64_t> firstSoundNs{0};    // steady clock of that moment
    static constexpr int ReturnSlots = 8;
    std::atomic<Source*> returned[ReturnSlots] = {};

    // Audio thread only.
    Source* current = nullptr;
    std::uint32_t currentGen = 0;
    std::uint64_t appliedSeq = 0;
    std::uint64_t playingSeq = 0;
    bool playing = false;
    bool awaitingSound = false;

    // Stored once by whichever thread made it; a MIDI source that starts before it is there
    // waits for it, silent.
    std::atomic<Synth*> synth{nullptr};
    std::thread synthMaker;
    bool synthRequested = false; // UI thread
    bool unattached = false; // more players than the mixer renders: never sounds
};

// Has the voice's MIDI synthesizer made, once: in the background, or before returning.
void prepareSynth(Voice& voice, int sampleRate, bool inBackground);

// Building sources (UI thread). A file that cannot be played gives nullptr.
std::unique_ptr<Source> openSource(const QString& path, Voice& voice, int sampleRate);
// A source that never sounds: what a player holds after a file that could not be opened.
std::unique_ptr<Source> silentSource();

} // namespace sound
