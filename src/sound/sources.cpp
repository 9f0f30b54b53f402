// The two kinds of sound file: MIDI through FluidSynth, MP3 through libmpg123.

#include "soundfont.h"
#include "synthsettings.h"
#include "voice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fluidsynth.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mpg123.h>
#include <syn123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace sound {

namespace {

// What one sound file may cost; a file beyond these is not ours and stays silent. Ours are far
// below them: the largest MIDI file holds a few thousand events, the largest MP3 is 1 MB.
// FluidSynth turns a MIDI file into its own event lists on the audio thread as it starts, about
// 50 bytes and 1 us an event, so the events are bounded (50,000: some 2.5 MB, and the sound
// pauses up to 60 ms as such a file starts). An MP3 is read whole on the UI thread when its name
// is set (some 5 ms a megabyte) and held while it plays. The size is asked before anything is
// read, so a huge file costs a click nothing.
constexpr qint64 MaxMidiBytes = 1 << 20;
constexpr int MaxMidiEvents = 50'000;
constexpr unsigned MaxMidiTracks = 128; // all that FluidSynth's player takes
constexpr qint64 MaxMp3Bytes = 4 << 20;
constexpr qint64 OnDemandAbove = 32 * 1024 * 1024;

QByteArray readWhole(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > limit)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(limit + 1);
    return bytes.size() > limit ? QByteArray() : bytes;
}

void quietFluidSynth()
{
    static const bool done = [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)done;
}

} // namespace

// ---------------------------------------------------------------------------------------
// SoundFont

namespace {

// Our bank, beside the program (the build stages it, the package installs it).
constexpr char OwnBank[] = "/soundfont/tonivers2.sf2";

// Says once on standard error that the setting was not used, and why. Later calls with the
// same setting and the same reason stay quiet; a new reason is news again.
void complainOnce(const QString& setting, const QString& why, const QString& instead)
{
    static std::mutex lock;
    static QString last;
    const QString said = setting + QLatin1Char('\n') + why;
    const std::lock_guard<std::mutex> hold(lock);
    if (said == last)
        return;
    last = said;
    std::fprintf(stderr, "tonivers2: TONIVERS_SOUNDFONT=%s ignored: %s; playing MIDI with %s\n",
                 QFile::encodeName(setting).constData(), why.toLocal8Bit().constData(),
                 instead.isEmpty() ? "no SoundFont" : QFile::encodeName(instead).constData());
    std::fflush(stderr);
}

} // namespace

QString defaultSoundFont()
{
    if (QCoreApplication::instance()) {
        const QString own = QCoreApplication::applicationDirPath() + QLatin1String(OwnBank);
        if (soundFontProblem(own).isEmpty())
            return own;
    }
    static const char* const installed[] = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
    };
    for (const char* path : installed) {
        if (soundFontProblem(QString::fromLatin1(path)).isEmpty())
            return QString::fromLatin1(path);
    }
    return {};
}

QString soundFontProblem(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0)
        return QStringLiteral("no such file");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("a folder, not a file");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("not a regular file (a device, a FIFO or a socket)");
    if (st.st_size == 0)
        return QStringLiteral("an empty file");
    // A SoundFont is a RIFF file of the form "sfbk"; its first chunk says how long it is.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("cannot be read");
    unsigned char head[12] = {};
    const ssize_t got = ::read(fd, head, sizeof head);
    ::close(fd);
    if (got != ssize_t(sizeof head) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "sfbk", 4) != 0)
        return QStringLiteral("not a SoundFont");
    const quint64 riff = quint64(head[4]) | quint64(head[5]) << 8 | quint64(head[6]) << 16 | quint64(head[7]) << 24;
    if (riff + 8 > quint64(st.st_size))
        return QStringLiteral("a SoundFont cut off");
    return {};
}

QString soundFontPath()
{
    const QString chosen = qEnvironmentVariable("TONIVERS_SOUNDFONT");
    if (chosen.isEmpty())
        return defaultSoundFont();
    const QString problem = soundFontProblem(chosen);
    if (problem.isEmpty())
        return chosen;
    const QString instead = defaultSoundFont();
    complainOnce(chosen, problem, instead);
    return instead;
}

bool soundFontLoadsOnDemand(const QString& path)
{
    return QFileInfo(path).size() > OnDemandAbove;
}

// ---------------------------------------------------------------------------------------
// Synthesizers

fluid_settings_t* newSynthSettings(int sampleRate, int midiChannels, bool samplesOnDemand)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setint(settings, "synth.polyphony", 128);
    fluid_settings_setint(settings, "synth.midi-channels", midiChannels);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", samplesOnDemand ? 1 : 0);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "player.reset-synth", 1);
    return settings;
}

struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int font = -1;
};

namespace {

// FluidSynth shares tables and its SoundFont cache (through libinstpatch) between all
// synthesizers, and neither is safe to change from two threads at once: synthesizers are
// made and freed one at a time, whatever thread does it.
std::mutex& synthLifetimeLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

void destroySynth(Synth* s)
{
    if (!s)
        return;
    const std::lock_guard<std::mutex> lock(synthLifetimeLock());
    if (s->synth)
        delete_fluid_synth(s->synth);
    if (s->settings)
        delete_fluid_settings(s->settings);
    delete s;
}

namespace {

Synth* makeSynth(int sampleRate, int channels, const QString& font, bool onDemand)
{
    const std::lock_guard<std::mutex> lock(synthLifetimeLock());
    quietFluidSynth();
    auto* s = new Synth;
    s->settings = newSynthSettings(sampleRate, channels, onDemand);
    s->synth = new_fluid_synth(s->settings);
    if (s->synth && !font.isEmpty())
        s->font = fluid_synth_sfload(s->synth, QFile::encodeName(font).constData(), 1);
    // A setting whose file looked like a SoundFont but does not load: the default instead.
    if (s->synth && s->font < 0 && !font.isEmpty()) {
        const QString instead = defaultSoundFont();
        if (instead != font) {
            complainOnce(font, QStringLiteral("FluidSynth cannot load it"), instead);
            if (!instead.isEmpty())
                s->font = fluid_synth_sfload(s->synth, QFile::encodeName(instead).constData(), 1);
        }
    }
#ifdef __GLIBC__
    // Reading a SoundFont frees megabytes of working memory, which stay with the process
    // (in this thread's malloc arena) unless handed back: 5 MB of the start screen's memory.
    malloc_trim(0);
#endif
    return s;
}

// With samples loaded on demand, the first use of an instrument would read the SoundFont
// inside the audio callback. This synthesizer never sounds: it selects, on the UI thread,
// every instrument a file is about to use, which loads its samples into FluidSynth's
// shared sample cache. The players' synthesizers then find them there.
class Preloader {
public:
    static Preloader& instance()
    {
        static Preloader p;
        return p;
    }

    void load(const QString& font, const std::vector<std::pair<int, int>>& presets)
    {
        if (!synth_) {
            synth_ = makeSynth(44100, Channels, font, true);
            font_ = font;
        }
        if (font != font_ || !synth_->synth || synth_->font < 0)
            return;
        const std::lock_guard<std::mutex> lock(synthLifetimeLock()); // loads into the shared cache
        for (const auto& preset : presets) {
            if (held_.count(preset) || next_ >= Channels)
                continue;
            const int bank = preset.first, program = preset.second;
            bool ok = fluid_synth_program_select(synth_->synth, next_, synth_->font, bank, program) == FLUID_OK;
            // The synthesizer falls back the same way when a file asks for a missing instrument.
            if (!ok)
                ok = fluid_synth_program_select(synth_->synth, next_, synth_->font, bank == 128 ? 128 : 0,
                                                bank == 128 ? 0 : program) == FLUID_OK;
            held_.insert(preset);
            if (ok)
                ++next_;
        }
    }

private:
    static constexpr int Channels = 256;
    Synth* synth_ = nullptr;
    QString font_;
    std::set<std::pair<int, int>> held_;
    int next_ = 0;
};

// ---------------------------------------------------------------------------------------
// Standard MIDI files: a bounds-checked walk over every event, to tell a playable file from
// a broken one before it reaches the synthesizer and to list the instruments it uses.

struct MidiScan {
    bool ok = false;
    std::vector<std::pair<int, int>> presets; // (bank, program); bank 128 is percussion
};

class Reader {
public:
    Reader(const unsigned char* p, size_t n) : p_(p), end_(p + n) {}
    bool atEnd() const { return p_ >= end_; }
    size_t left() const { return size_t(end_ - p_); }
    bool byte(unsigned& out)
    {
        if (p_ >= end_)
            return false;
        out = *p_++;
        return true;
    }
    bool skip(size_t n)
    {
        if (n > left())
            return false;
        p_ += n;
        return true;
    }
    bool varlen(quint32& out)
    {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            unsigned b;
            if (!byte(b))
                return false;
            out = (out << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    bool be32(quint32& out)
    {
        if (left() < 4)
            return false;
        out = quint32(p_[0]) << 24 | quint32(p_[1]) << 16 | quint32(p_[2]) << 8 | p_[3];
        p_ += 4;
        return true;
    }
    const unsigned char* here() const { return p_; }

private:
    const unsigned char* p_;
    const unsigned char* end_;
};

bool scanTrack(Reader track, std::set<std::pair<int, int>>& presets, int bank[16], bool& drums, int& events)
{
    unsigned status = 0;
    while (!track.atEnd()) {
        quint32 delta;
        unsigned b;
        if (++events > MaxMidiEvents || !track.varlen(delta) || !track.byte(b))
            return false;
        if (b == 0xFF) {
            unsigned type;
            quint32 len;
            if (!track.byte(type) || !track.varlen(len) || !track.skip(len))
                return false;
            if (type == 0x2F)
                return true;
            continue;
        }
        if (b == 0xF0 || b == 0xF7) {
            quint32 len;
            if (!track.varlen(len) || !track.skip(len))
                return false;
            continue;
        }
        if (b >= 0xF0)
            return false; // not allowed in a file
        unsigned d1;
        if (b & 0x80) {
            status = b;
            if (!track.byte(d1))
                return false;
        } else {
            if (!status)
                return false;
            d1 = b;
        }
        const unsigned kind = status & 0xF0, channel = status & 0x0F;
        unsigned d2 = 0;
        if (kind != 0xC0 && kind != 0xD0 && !track.byte(d2))
            return false;
        if (kind == 0xB0 && d1 == 0)
            bank[channel] = int(d2 & 0x7F);
        else if (kind == 0xC0 && channel != 9)
            presets.insert({bank[channel], int(d1 & 0x7F)});
        else if (kind == 0xC0)
            presets.insert({128, int(d1 & 0x7F)});
        else if (kind == 0x90 && channel == 9 && d2 > 0)
            drums = true;
    }
    return true; // a track without an end marker still plays
}

MidiScan scanMidi(const QByteArray& bytes)
{
    MidiScan scan;
    Reader file(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
    quint32 id, len;
    if (!file.be32(id) || id != 0x4D546864 /* MThd */ || !file.be32(len) || len < 6 || len > file.left())
        return scan;
    const unsigned char* h = file.here();
    const unsigned tracks = unsigned(h[2]) << 8 | h[3];
    const unsigned division = unsigned(h[4]) << 8 | h[5];
    if (tracks == 0 || tracks > MaxMidiTracks || division == 0)
        return scan;
    file.skip(len);
    std::set<std::pair<int, int>> presets;
    int bank[16] = {};
    bool drums = false;
    int events = 0;
    unsigned found = 0;
    while (!file.atEnd() && found < tracks) {
        if (!file.be32(id) || !file.be32(len) || len > file.left())
            return scan; // cut off or not a chunk: broken
        Reader chunk(file.here(), len);
        file.skip(len);
        if (id != 0x4D54726B /* MTrk */)
            continue;
        if (!scanTrack(chunk, presets, bank, drums, events))
            return scan;
        ++found;
    }
    if (found == 0)
        return scan;
    if (drums)
        presets.insert({128, 0});
    scan.ok = true;
    scan.presets.assign(presets.begin(), presets.end());
    return scan;
}

// ---------------------------------------------------------------------------------------

class MidiSource final : public Source {
public:
    MidiSource(QByteArray bytes, std::atomic<Synth*>& synth, int sampleRate)
        : bytes_(std::move(bytes)), slot_(synth), rate_(sampleRate)
    {
        // The header (checked by scanMidi): ticks per quarter note, or SMPTE frames per
        // second times ticks per frame when the top bit is set.
        const auto* h = reinterpret_cast<const unsigned char*>(bytes_.constData());
        if (h[12] & 0x80)
            smpteTicksPerSecond_ = double(256 - h[12]) * h[13];
        else
            division_ = h[12] << 8 | h[13];
    }
    ~MidiSource() override { dropPlayer(); }

    void start(int passes) override
    {
        dropPlayer();
        passes_ = std::max(1, passes);
        tail_ = false;
        waiting_ = !synth();
        if (!waiting_)
            begin();
    }

    void stop() override
    {
        dropPlayer();
        waiting_ = failed_ = tail_ = false;
        if (synth() && synth_->synth)
            fluid_synth_system_reset(synth_->synth);
    }

    bool render(float* out, int frames) override
    {
        if (waiting_ && synth()) {
            waiting_ = false;
            begin();
        }
        if (!player_ && !tail_) {
            std::fill(out, out + frames * 2, 0.0f);
            return std::exchange(failed_, false);
        }
        bool endedNow = false;
        // The player's clock is the synthesizer's own block of 64 frames; asking after each
        // block ends the last pass within 1.5 ms. Where the pass surely lasts beyond the
        // request (or only the tail sounds), the rest goes to FluidSynth in one call: block
        // by block cost a fifth more processor time than the synthesis itself.
        for (int done = 0; done < frames;) {
            const int rest = frames - done;
            const int n = !player_ || framesLeftInPass() >= 2.0 * rest ? rest : std::min(Block, rest);
            fluid_synth_write_float(synth_->synth, n, out + 2 * done, 0, 2, out + 2 * done, 1, 2);
            done += n;
            if (player_ && finished()) {
                dropPlayer();
                endedNow = true;
                tail_ = true; // the last notes die away by themselves
            }
        }
        return endedNow;
    }

    bool active() const override
    {
        return waiting_ || failed_ || player_ || (tail_ && fluid_synth_get_active_voice_count(synth_->synth) > 0);
    }

private:
    static constexpr int Block = 64;

    Synth* synth()
    {
        if (!synth_)
            synth_ = slot_.load(std::memory_order_acquire);
        return synth_;
    }

    // A fresh player for every play: one that was stopped and sought back to the start
    // loses the notes on its first tick.
    void begin()
    {
        failed_ = true; // until the player runs
        if (!synth_->synth)
            return;
        // A clean synthesizer: no voice, no reverberation left from before.
        fluid_synth_system_reset(synth_->synth);
        wraps_ = 0;
        lastTick_ = 0;
        player_ = new_fluid_player(synth_->synth);
        if (!player_)
            return;
        fluid_player_add_mem(player_, bytes_.constData(), size_t(bytes_.size()));
        fluid_player_set_loop(player_, passes_);
        if (fluid_player_play(player_) != FLUID_OK) {
            dropPlayer();
            return;
        }
        failed_ = false;
    }

    // The player reports "done" only seconds after the last note; the ticks say it exactly.
    // The total is asked once per file: FluidSynth counts it by walking every event of
    // every track, which done every 64 frames cost more than a tenth of the music's CPU.
    bool finished()
    {
        if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE)
            return true;
        const int tick = fluid_player_get_current_tick(player_);
        if (totalTicks_ <= 0)
            totalTicks_ = fluid_player_get_total_ticks(player_); // known once the file is read
        if (tick < lastTick_)
            ++wraps_;
        lastTick_ = tick;
        return totalTicks_ > 0 && wraps_ >= passes_ - 1 && tick >= totalTicks_;
    }

    // How many frames the current pass lasts yet at the tempo it has now (0 while the
    // length is not known).
    double framesLeftInPass()
    {
        // A damaged file can leave the player at any tick, far below zero included.
        const qint64 left = qint64(totalTicks_) - fluid_player_get_current_tick(player_);
        if (totalTicks_ <= 0 || left <= 0 || (division_ <= 0 && smpteTicksPerSecond_ <= 0))
            return 0;
        if (smpteTicksPerSecond_ > 0)
            return left * rate_ / smpteTicksPerSecond_;
        return left * (fluid_player_get_midi_tempo(player_) * 1e-6 * rate_ / division_);
    }

    void dropPlayer()
    {
        if (!player_)
            return;
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }

    QByteArray bytes_;
    std::atomic<Synth*>& slot_;
    double rate_;
    int division_ = 0;
    double smpteTicksPerSecond_ = 0;
    Synth* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    int passes_ = 1;
    int wraps_ = 0;
    int lastTick_ = 0;
    int totalTicks_ = 0;
    bool tail_ = false;
    bool waiting_ = false; // played before the synthesizer was made
    bool failed_ = false;  // played, but no player could run: over at the next block
};

// ---------------------------------------------------------------------------------------

class Mp3Source final : public Source {
public:
    explicit Mp3Source(QByteArray bytes) : bytes_(std::move(bytes)) {}
    ~Mp3Source() override
    {
        if (handle_)
            mpg123_delete(handle_);
        if (resampler_)
            syn123_del(resampler_);
    }

    bool open(int sampleRate)
    {
        static const bool initialised = mpg123_init() == MPG123_OK;
        if (!initialised)
            return false;
        handle_ = mpg123_new(nullptr, nullptr);
        if (!handle_)
            return false;
        // Added, never replaced: replacing the flags would switch gapless decoding off.
        mpg123_param(handle_, MPG123_ADD_FLAGS,
                     MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT, 0);
        mpg123_param(handle_, MPG123_REMOVE_FLAGS, MPG123_AUTO_RESAMPLE, 0);
        mpg123_param(handle_, MPG123_RESYNC_LIMIT, 4096, 0);
        // Decoded at the file's own rate; the decoder's built-in resampling leaves images of
        // the tone in the treble, so a proper resampler takes it to the mixer's rate.
        mpg123_format_none(handle_);
        const long* rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(handle_, rates[i], MPG123_STEREO, MPG123_ENC_FLOAT_32);
        if (mpg123_replace_reader_handle(handle_, &Mp3Source::read, &Mp3Source::seek, nullptr) != MPG123_OK)
            return false;
        if (mpg123_open_handle(handle_, this) != MPG123_OK)
            return false;
        int channels = 0, encoding = 0;
        if (mpg123_getformat(handle_, &fileRate_, &channels, &encoding) != MPG123_OK || channels != 2
            || encoding != MPG123_ENC_FLOAT_32 || fileRate_ <= 0)
            return false;
        outRate_ = sampleRate;
        if (fileRate_ != outRate_) {
            resampler_ = syn123_new(outRate_, 2, MPG123_ENC_FLOAT_32, 0, nullptr);
            if (!resampler_ || syn123_setup_resample(resampler_, fileRate_, outRate_, 2, 0, 0) != SYN123_OK)
                return false;
            decoded_.resize(DecodeFrames * 2);
            resampled_.resize(syn123_resample_count(fileRate_, outRate_, DecodeFrames) * 2 + 16);
        }
        return !cutShort();
    }

    void start(int passes) override
    {
        passesLeft_ = std::max(1, passes);
        head_ = held_ = 0;
        if (resampler_ && used_) {
            // Forget the filter's memory of the sound before: a fresh start, without a click.
            syn123_setup_resample(resampler_, 0, 0, 0, 0, 0);
            syn123_setup_resample(resampler_, fileRate_, outRate_, 2, 0, 0);
        }
        used_ = false;
        playing_ = mpg123_seek(handle_, 0, SEEK_SET) >= 0;
    }

    void stop() override { playing_ = false; }

    bool render(float* out, int frames) override
    {
        const size_t want = size_t(frames) * 2;
        size_t filled = 0;
        bool endedNow = false;
        int idle = 0;
        while (playing_ && filled < want) {
            size_t got = 0;
            int err;
            if (!resampler_) {
                size_t bytes = 0;
                err = mpg123_read(handle_, out + filled, (want - filled) * sizeof(float), &bytes);
                got = bytes / sizeof(float);
                filled += got;
            } else {
                if (head_ < held_) {
                    const size_t n = std::min(held_ - head_, want - filled);
                    std::copy_n(resampled_.data() + head_, n, out + filled);
                    head_ += n;
                    filled += n;
                    continue;
                }
                size_t bytes = 0;
                err = mpg123_read(handle_, decoded_.data(), decoded_.size() * sizeof(float), &bytes);
                got = bytes / (2 * sizeof(float));
                if (got) {
                    used_ = true;
                    held_ = syn123_resample(resampler_, resampled_.data(), decoded_.data(), got) * 2;
                    head_ = 0;
                }
            }
            if (err == MPG123_OK || err == MPG123_NEW_FORMAT) {
                // A decoder that gives nothing again and again has nothing left to give.
                idle = got ? 0 : idle + 1;
                if (idle < 8)
                    continue;
            }
            // The end of the data, or data the decoder cannot read: this pass is over.
            if (--passesLeft_ > 0 && mpg123_seek(handle_, 0, SEEK_SET) >= 0) {
                idle = 0;
                continue;
            }
            playing_ = false;
            endedNow = true;
        }
        std::fill(out + filled, out + want, 0.0f);
        return endedNow;
    }

    bool active() const override { return playing_; }

private:
    // A file whose encoder tag (Xing or Info, in its first frame) gives the stream's length in
    // bytes is cut short when fewer bytes follow: treated like any damaged file, it stays silent.
    bool cutShort() const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.constData());
        const size_t size = size_t(bytes_.size());
        size_t at = 0;
        if (size >= 10 && std::memcmp(p, "ID3", 3) == 0)
            at = 10 + (size_t(p[6] & 0x7F) << 21 | size_t(p[7] & 0x7F) << 14 | size_t(p[8] & 0x7F) << 7 | (p[9] & 0x7F));
        while (at + 4 <= size && !(p[at] == 0xFF && (p[at + 1] & 0xE0) == 0xE0))
            ++at; // to the first frame
        const size_t end = std::min(size, at + 200);
        for (size_t i = at + 4; i + 16 <= end; ++i) {
            if (std::memcmp(p + i, "Xing", 4) != 0 && std::memcmp(p + i, "Info", 4) != 0)
                continue;
            const auto be32 = [&](size_t k) { return size_t(p[k]) << 24 | size_t(p[k + 1]) << 16 | size_t(p[k + 2]) << 8 | p[k + 3]; };
            const size_t flags = be32(i + 4);
            if (!(flags & 2))
                return false;
            const size_t bytesAt = i + 8 + ((flags & 1) ? 4 : 0);
            return bytesAt + 4 <= size && be32(bytesAt) > size - at;
        }
        return false;
    }

    static mpg123_ssize_t read(void* self, void* buffer, size_t n)
    {
        auto* s = static_cast<Mp3Source*>(self);
        const size_t size = size_t(s->bytes_.size());
        const size_t count = std::min(n, size - std::min(s->pos_, size));
        std::memcpy(buffer, s->bytes_.constData() + s->pos_, count);
        s->pos_ += count;
        return mpg123_ssize_t(count);
    }

    static off_t seek(void* self, off_t offset, int whence)
    {
        auto* s = static_cast<Mp3Source*>(self);
        const off_t size = off_t(s->bytes_.size());
        off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(s->pos_) : size;
        const off_t to = base + offset;
        if (to < 0 || to > size)
            return -1;
        s->pos_ = size_t(to);
        return to;
    }

    static constexpr size_t DecodeFrames = 256;

    QByteArray bytes_;
    size_t pos_ = 0;
    mpg123_handle* handle_ = nullptr;
    syn123_handle* resampler_ = nullptr;
    long fileRate_ = 0;
    long outRate_ = 0;
    std::vector<float> decoded_;   // at the file's rate
    std::vector<float> resampled_; // at the mixer's rate, handed out from head_ to held_
    size_t head_ = 0;
    size_t held_ = 0;
    bool used_ = false;
    int passesLeft_ = 0;
    bool playing_ = false;
};

class SilentSource final : public Source {
public:
    void start(int) override { pendingEnd_ = true; }
    void stop() override { pendingEnd_ = false; }
    bool render(float* out, int frames) override
    {
        std::fill(out, out + frames * 2, 0.0f);
        return std::exchange(pendingEnd_, false);
    }
    bool active() const override { return pendingEnd_; }

private:
    bool pendingEnd_ = false;
};

} // namespace

void prepareSynth(Voice& voice, int sampleRate, bool inBackground)
{
    if (voice.synthRequested)
        return;
    voice.synthRequested = true;
    const QString font = soundFontPath();
    const bool onDemand = soundFontLoadsOnDemand(font);
    const auto make = [&voice, sampleRate, font, onDemand] {
        voice.synth.store(makeSynth(sampleRate, 16, font, onDemand), std::memory_order_release);
    };
    if (inBackground)
        voice.synthMaker = std::thread(make);
    else
        make();
}

std::unique_ptr<Source> silentSource()
{
    return std::make_unique<SilentSource>();
}

std::unique_ptr<Source> openSource(const QString& path, Voice& voice, int sampleRate)
{
    // The name says what a file is; one with another name is MIDI when it begins like MIDI.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool namedMidi = suffix == QLatin1String("mid") || suffix == QLatin1String("midi");
    QByteArray bytes = readWhole(path, namedMidi ? MaxMidiBytes : MaxMp3Bytes);
    if (bytes.isEmpty())
        return nullptr;
    if (namedMidi || (suffix != QLatin1String("mp3") && bytes.startsWith("MThd"))) {
        const MidiScan scan = bytes.size() <= MaxMidiBytes ? scanMidi(bytes) : MidiScan();
        if (!scan.ok)
            return nullptr;
        const QString font = soundFontPath();
        if (soundFontLoadsOnDemand(font))
            Preloader::instance().load(font, scan.presets);
        prepareSynth(voice, sampleRate, false);
        return std::make_unique<MidiSource>(std::move(bytes), voice.synth, sampleRate);
    }
    auto mp3 = std::make_unique<Mp3Source>(std::move(bytes));
    if (!mp3->open(sampleRate))
        return nullptr;
    return mp3;
}

} // namespace sound
