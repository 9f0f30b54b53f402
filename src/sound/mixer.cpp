#include "mixer.h"

#include "voice.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace sound {

namespace {

constexpr int ScratchFrames = 4096;
constexpr int WantedRate = 44100;
// 46 ms at 44.1 kHz. Every period wakes the audio thread, and the synthesizer then starts
// with cold caches: on these machines a bare wake-up alone costs ~60 µs of processor time,
// and at 1024 frames the program spent 1.55–1.63 times the synthesizer's offline time, at
// 2048 1.28–1.38. An effect is handed to the device within one period of its click.
constexpr int WantedPeriod = 2048;

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void giveBack(Voice& v, Source* s)
{
    for (auto& slot : v.returned) {
        Source* empty = nullptr;
        if (slot.compare_exchange_strong(empty, s, std::memory_order_release))
            return;
    }
    // Every return slot full means the UI thread has not looked for a long time; keeping
    // the audio thread free of waiting matters more than this one object.
}

// Takes up the UI thread's latest word for one voice: a new file first, then play or stop.
void takeCommands(Voice& v, int passes)
{
    const Control c = Control::unpack(v.control.load(std::memory_order_acquire));
    if (!c.sameFile(v.currentGen)) {
        if (Source* s = v.pending.exchange(nullptr, std::memory_order_acq_rel)) {
            if (v.current) {
                v.current->stop();
                giveBack(v, v.current);
            }
            v.current = s;
            v.currentGen = s->gen;
            v.playing = false;
            v.awaitingSound = false;
        }
    }
    if (c.seq == v.appliedSeq)
        return;
    v.appliedSeq = c.seq;
    // A word about an older file than the one now loaded is stale: a new file starts stopped.
    if (!v.current || !c.sameFile(v.currentGen))
        return;
    if (c.play) {
        v.current->start(passes);
        v.playing = true;
        v.playingSeq = c.seq;
        v.awaitingSound = true;
    } else {
        v.current->stop();
        v.playing = false;
        v.awaitingSound = false;
    }
}

// Without any audio device at all, this thread stands in for the sound card's clock so the
// players still finish in real time.
void clockWithoutDevice(Mixer* mixer)
{
    std::vector<float> sink(WantedPeriod * Mixer::Channels);
    const auto period = std::chrono::microseconds(1000000LL * WantedPeriod / mixer->sampleRate());
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        mixer->render(sink.data(), WantedPeriod);
        next += period;
        std::this_thread::sleep_until(next);
    }
}

void SDLCALL audioCallback(void* userdata, Uint8* stream, int len)
{
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = len / int(sizeof(float) * Mixer::Channels);
    static_cast<Mixer*>(userdata)->render(out, frames);
    for (int k = 0; k < frames * Mixer::Channels; ++k)
        out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

} // namespace

Voice::~Voice()
{
    if (synthMaker.joinable())
        synthMaker.join();
    delete pending.exchange(nullptr);
    delete current;
    for (auto& slot : returned)
        delete slot.exchange(nullptr);
    destroySynth(synth.load());
}

Mixer::Mixer(int sampleRate) : rate_(sampleRate), scratch_(ScratchFrames * Channels) {}

Mixer::Mixer(DeviceTag) : rate_(WantedRate), offline_(false), scratch_(ScratchFrames * Channels)
{
    openDevice();
}

Mixer::~Mixer()
{
    if (sdlDevice_)
        SDL_CloseAudioDevice(sdlDevice_);
    for (auto& slot : slots_)
        delete slot.exchange(nullptr);
    for (const Retired& r : graveyard_)
        delete r.voice;
}

Mixer& Mixer::device()
{
    // Opened the first time a player is made, never before: the first window does not wait
    // for the sound card. It lives as long as the process; the device is closed at exit so
    // that no callback runs while the program is being torn down.
    static Mixer* const mixer = [] {
        auto* m = new Mixer(DeviceTag{});
        std::atexit([] {
            if (mixer->sdlDevice_)
                SDL_CloseAudioDevice(mixer->sdlDevice_);
            mixer->sdlDevice_ = 0;
            // A synthesizer still being made must not outlive the libraries it is made with.
            const auto finish = [](Voice* v) {
                if (v && v->synthMaker.joinable())
                    v->synthMaker.join();
            };
            for (auto& slot : mixer->slots_)
                finish(slot.load());
            for (const Retired& r : mixer->graveyard_)
                finish(r.voice);
        });
        return m;
    }();
    return *mixer;
}

void Mixer::openDevice()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "TONIVERS 2");
    SDL_AudioSpec want{}, have{};
    want.freq = WantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = Channels;
    want.samples = WantedPeriod;
    want.callback = audioCallback;
    want.userdata = this;
    const auto open = [&] {
        return SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    };
    SDL_AudioDeviceID dev = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        dev = open();
    if (!dev) {
        // No sound card (or no sound server): SDL's dummy driver consumes the stream in real
        // time, so everything behaves as with sound, only silently.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            dev = open();
    }
    if (!dev) {
        driver_ = "none";
        period_ = WantedPeriod;
        std::thread(clockWithoutDevice, this).detach();
        return;
    }
    rate_ = have.freq;
    period_ = have.samples;
    driver_ = SDL_GetCurrentAudioDriver();
    sdlDevice_ = dev;
    SDL_PauseAudioDevice(dev, 0);
}

Voice* Mixer::attach()
{
    auto* v = new Voice;
    for (auto& slot : slots_) {
        Voice* empty = nullptr;
        if (slot.load(std::memory_order_relaxed) == nullptr && slot.compare_exchange_strong(empty, v))
            return v;
    }
    // More players than slots: this one is never rendered, and the player treats its
    // plays as over at once.
    v->unattached = true;
    return v;
}

void Mixer::detach(Voice* v)
{
    for (auto& slot : slots_) {
        Voice* mine = v;
        if (slot.compare_exchange_strong(mine, nullptr)) {
            // A render that is running may still hold it: free it once that render is over.
            graveyard_.push_back({v, renders_.load(std::memory_order_acquire) + 2});
            collect();
            return;
        }
    }
    // Never attached: the audio thread has never seen it.
    delete v;
    collect();
}

void Mixer::collect()
{
    for (auto& slot : slots_) {
        Voice* v = slot.load(std::memory_order_acquire);
        if (!v)
            continue;
        for (auto& back : v->returned)
            delete back.exchange(nullptr, std::memory_order_acquire);
        if (v->synthMaker.joinable() && v->synth.load(std::memory_order_acquire))
            v->synthMaker.join();
    }
    const std::uint64_t done = renders_.load(std::memory_order_acquire);
    std::erase_if(graveyard_, [&](const Retired& r) {
        if (r.after > done)
            return false;
        delete r.voice;
        return true;
    });
}

void Mixer::render(float* out, int frames)
{
    const std::uint64_t entered = renders_.load(std::memory_order_relaxed);
    std::fill(out, out + std::size_t(frames) * Channels, 0.0f);
    Voice* firstSound[MaxVoices] = {};
    for (int i = 0; i < MaxVoices; ++i) {
        Voice* v = slots_[i].load(std::memory_order_acquire);
        if (!v)
            continue;
        takeCommands(*v, v->passes.load(std::memory_order_relaxed));
        if (!v->current || !(v->playing || v->current->active()))
            continue;
        const float gain = v->gain.load(std::memory_order_relaxed);
        for (int done = 0; done < frames;) {
            const int n = std::min(ScratchFrames, frames - done);
            float* s = scratch_.data();
            const bool ended = v->current->render(s, n);
            float* o = out + std::size_t(done) * Channels;
            bool sound = false;
            for (int k = 0; k < n * Channels; ++k) {
                o[k] += gain * s[k];
                sound = sound || s[k] != 0.0f;
            }
            if (sound && v->awaitingSound && v->playing) {
                v->awaitingSound = false;
                firstSound[i] = v;
            }
            if (ended && v->playing) {
                v->playing = false;
                v->awaitingSound = false;
                v->ended.store(v->playingSeq, std::memory_order_release);
            }
            done += n;
        }
    }
    const std::int64_t handed = nowNs();
    for (int i = 0; i < MaxVoices; ++i) {
        if (Voice* v = firstSound[i]) {
            v->firstSoundNs.store(handed, std::memory_order_relaxed);
            v->firstSoundSeq.store(v->playingSeq, std::memory_order_release);
        }
    }
    renders_.store(entered + 1, std::memory_order_release);
}

} // namespace sound
