#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace sound {

class Source;
struct Voice;

// Renders every player into one stereo stream of 32-bit floats.
//
// The UI thread owns the players. It hands a player's new file to the mixer through a
// one-slot mailbox, writes play and stop as one packed control word, and reads back the
// outcome of a play from an atomic; it never takes a lock that the audio thread holds.
// The audio thread takes the mailboxes at the start of each block, renders and returns
// whatever it let go of through per-voice return slots, which the UI thread frees.
//
// Two kinds of mixer exist: the device mixer (one per process, opened the first time a
// player needs it, feeding an SDL audio callback) and offline mixers, which a test drives
// by calling render() itself, with no device and no clock.
class Mixer {
public:
    static constexpr int Channels = 2;
    static constexpr int MaxVoices = 16;

    explicit Mixer(int sampleRate); // offline
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The mixer that feeds the sound card (or SDL's dummy driver when none opens).
    static Mixer& device();

    int sampleRate() const { return rate_; }
    bool isOffline() const { return offline_; }

    // Renders `frames` interleaved stereo frames into `out` (overwritten). Called by the
    // audio callback, or by a test on an offline mixer.
    void render(float* out, int frames);

    // What the device mixer actually opened: the SDL driver name and the period in frames.
    const char* driverName() const { return driver_; }
    int periodFrames() const { return period_; }

    // UI thread.
    Voice* attach();
    void detach(Voice* voice);
    void collect(); // frees what the audio thread has let go of

private:
    struct DeviceTag {};
    Mixer(DeviceTag);
    void openDevice();

    int rate_;
    bool offline_ = true;
    int period_ = 0;
    const char* driver_ = "offline";
    std::uint32_t sdlDevice_ = 0;
    std::atomic<Voice*> slots_[MaxVoices] = {};
    std::atomic<std::uint64_t> renders_{0};
    std::vector<float> scratch_;
    struct Retired {
        Voice* voice;
        std::uint64_t after;
    };
    std::vector<Retired> graveyard_; // UI thread only
};

} // namespace sound
