// The floor for the CPU the program spends on background music: the same synthesizer, with
// the program's settings and SoundFont, rendering the same piece offline as fast as it can.
//
//   cd build/stage && ../bench/sound/bench_render Geluid/radetsky.mid [seconds [from]]
//
// Prints three figures, in % of one core for `seconds` (default 30) of music from `from` seconds
// into the piece (default 0; rendered first, not measured): FluidSynth alone (its player and
// synthesizer, one device period a call, back to back), then the program's own offline mixer
// with a player set as the start screen sets its background player, then FluidSynth alone again
// paced as the sound card paces it: one period, then asleep until the next is due. The first is
// the floor. The third takes `seconds` of real time; on a machine whose caches other work shares,
// data left for 46 ms is gone, and the same notes cost more than back to back.

#include "mediaplayer.h"
#include "mixer.h"
#include "soundfont.h"
#include "synthsettings.h"

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr int Period = 2048; // the device mixer's period

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

enum class Pace { BackToBack, AsTheDevice };

double bareSynth(const QByteArray& midi, const QString& font, long skip, long frames, Pace pace)
{
    fluid_settings_t* settings = sound::newSynthSettings(Rate, 16, sound::soundFontLoadsOnDemand(font));
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_synth_sfload(synth, QFile::encodeName(font).constData(), 1);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add_mem(player, midi.constData(), size_t(midi.size()));
    fluid_player_set_loop(player, 10);
    fluid_player_play(player);
    std::vector<float> out(Period * 2);
    for (long done = 0; done < skip; done += Period)
        fluid_synth_write_float(synth, Period, out.data(), 0, 2, out.data(), 1, 2);
    const auto period = std::chrono::microseconds(1000000LL * Period / Rate);
    auto due = std::chrono::steady_clock::now();
    const double start = cpuSeconds();
    for (long done = 0; done < frames; done += Period) {
        fluid_synth_write_float(synth, Period, out.data(), 0, 2, out.data(), 1, 2);
        if (pace == Pace::AsTheDevice)
            std::this_thread::sleep_until(due += period);
    }
    const double used = cpuSeconds() - start;
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return used;
}

double ourMixer(const QString& path, long skip, long frames)
{
    sound::Mixer mixer(Rate);
    sound::MediaPlayer background(mixer);
    background.setPlayCount(10);
    background.setVolume(-200);
    background.setFileName(path);
    background.play();
    std::vector<float> out(Period * 2);
    for (long done = 0; done < skip; done += Period)
        mixer.render(out.data(), Period);
    const double start = cpuSeconds();
    for (long done = 0; done < frames; done += Period)
        mixer.render(out.data(), Period);
    return cpuSeconds() - start;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("TONIVERS_SOUNDFONT"))
        qputenv("TONIVERS_SOUNDFONT", TONIVERS_BANK); // the program's own bank, as beside the program
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_render FILE.mid [seconds [from]]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const double seconds = argc > 2 ? QByteArray(argv[2]).toDouble() : 30.0;
    const long skip = long((argc > 3 ? QByteArray(argv[3]).toDouble() : 0.0) * Rate);
    QFile file(path);
    const QString font = sound::soundFontPath();
    if (!file.open(QIODevice::ReadOnly) || font.isEmpty()) {
        std::fprintf(stderr, "bench_render: no %s or no SoundFont\n", argv[1]);
        return 1;
    }
    const QByteArray midi = file.readAll();
    const long frames = long(seconds * Rate);
    const double bare = bareSynth(midi, font, skip, frames, Pace::BackToBack);
    const double mixed = ourMixer(path, skip, frames);
    const double paced = bareSynth(midi, font, skip, frames, Pace::AsTheDevice);
    std::printf("%.3f %.3f %.3f\n", 100 * bare / seconds, 100 * mixed / seconds, 100 * paced / seconds);
    return 0;
}
