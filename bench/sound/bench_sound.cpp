// Sound figures through the real SDL device path (run by hand):
//   SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen build/bench/sound/bench_sound
//   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null QT_QPA_PLATFORM=offscreen build/bench/sound/bench_sound
// TONIVERS_SOUNDFONT=... measures another SoundFont. Reports
//   1. play() on the UI thread to the first non-zero sample handed to the device, median and
//      max over 100 clicks, for a MIDI and an MP3 effect;
//   2. resident memory of a Qt Widgets process with a window, the SoundFont loaded and both
//      players sounding;
//   3. CPU of the whole process, in % of one core, while only a background piece plays.

#include "mediaplayer.h"
#include "mixer.h"
#include "resident.h"
#include "soundfont.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <thread>
#include <vector>

using namespace std::chrono;
using sound::MediaPlayer;

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(SOUND_FIXTURES "/") + QLatin1String(name);
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

std::int64_t nowNs()
{
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void latency(MediaPlayer& effect, const char* name)
{
    std::mt19937 random(7);
    std::vector<double> ms, setting;
    int missed = 0;
    for (int click = 0; click < 100; ++click) {
        // The effect sequence of a click: stop, set the file, play.
        effect.stop();
        const std::int64_t set = nowNs();
        effect.setFileName(fixture(name));
        const std::int64_t t0 = nowNs();
        setting.push_back((t0 - set) / 1e6);
        effect.play();
        std::int64_t first = 0;
        while (!(first = effect.firstSoundNs()) && nowNs() - t0 < 1'000'000'000)
            std::this_thread::sleep_for(microseconds(200));
        if (first)
            ms.push_back((first - t0) / 1e6);
        else
            ++missed;
        // BENCH_VERBOSE=1 names the slow clicks.
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE") && (!first || first - t0 > 20'000'000))
            std::printf("  click %d: %s\n", click, first ? qPrintable(QString::number((first - t0) / 1e6)) : "no sound");
        // Clicks come at any moment of the device's period.
        std::this_thread::sleep_for(milliseconds(40 + random() % 60));
    }
    std::sort(ms.begin(), ms.end());
    std::sort(setting.begin(), setting.end());
    std::printf("latency %-10s median %.2f ms  max %.2f ms  (n=%zu, no sound %d); set file name median %.2f ms max %.2f ms\n",
                name, ms.empty() ? 0 : ms[ms.size() / 2], ms.empty() ? 0 : ms.back(), ms.size(), missed,
                setting[setting.size() / 2], setting.back());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("TONIVERS_SOUNDFONT"))
        qputenv("TONIVERS_SOUNDFONT", TONIVERS_BANK); // the program's own bank, as beside the program
    QLabel window(QStringLiteral("TONIVERS 2"));
    window.resize(640, 480);
    window.show();
    app.processEvents();
    const long baseKb = residentKb();

    const auto made = steady_clock::now();
    MediaPlayer background, effect;
    const double makeMs = duration<double, std::milli>(steady_clock::now() - made).count();
    const sound::Mixer& mixer = sound::Mixer::device();
    std::printf("making both players on the UI thread (device opened) %.1f ms\n", makeMs);
    std::printf("driver %s, %d Hz, period %d frames (%.1f ms); SoundFont %s\n", mixer.driverName(),
                mixer.sampleRate(), mixer.periodFrames(), 1000.0 * mixer.periodFrames() / mixer.sampleRate(),
                qPrintable(sound::soundFontPath()));

    // The program makes its players with the start screen, long before the first click;
    // their synthesizers are made meanwhile on a helper thread.
    std::this_thread::sleep_for(seconds(1));
    latency(effect, "beep.mid");
    latency(effect, "beep.mp3");

    background.setPlayCount(10);
    background.setVolume(-200);
    background.setFileName(fixture("waltz.mid"));
    background.play();
    effect.setPlayCount(100);
    effect.setFileName(fixture("trio.mid"));
    effect.play();
    std::this_thread::sleep_for(seconds(3));
    std::printf("resident with a window %ld kB; with both players sounding %ld kB (+%ld kB)\n", baseKb,
                residentKb(), residentKb() - baseKb);

    effect.stop();
    std::this_thread::sleep_for(milliseconds(500));
    const double cpu0 = cpuSeconds();
    const auto wall0 = steady_clock::now();
    std::this_thread::sleep_for(seconds(10));
    const double cpu = cpuSeconds() - cpu0;
    const double wall = duration<double>(steady_clock::now() - wall0).count();
    std::printf("cpu with only the background playing: %.2f %% of one core (%s)\n", 100 * cpu / wall,
                background.playState() == MediaPlayer::Playing ? "playing" : "NOT playing");
    return 0;
}
