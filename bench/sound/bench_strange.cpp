// What a strange but valid MIDI file costs, through the real device path (run by hand):
//   SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen build/bench/sound/bench_strange [notes|file...]
// For each MIDI file of that many notes made on the spot (default: 60,000, and a million in
// 8 MB), or each file named: the time the UI
// thread spends in set file name and play, the time from play to the first sound handed to
// the device (the audio thread reads the file meanwhile), the play state, and the resident
// memory before, at its peak and after.

#include "mediaplayer.h"
#include "midifiles.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace std::chrono;
using sound::MediaPlayer;

namespace {

// A line of /proc/self/status in kB: VmRSS now, VmHWM the peak so far.
long statusKb(const char* key)
{
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, key, std::strlen(key)) == 0)
                kb = std::atol(line + std::strlen(key) + 1);
        std::fclose(f);
    }
    return kb;
}

// Starts the peak again from the resident memory of now.
void resetPeak()
{
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

std::int64_t nowNs()
{
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        args = {QStringLiteral("60000"), QStringLiteral("1000000")};

    QTemporaryDir scratch;
    MediaPlayer player;
    std::this_thread::sleep_for(seconds(1)); // the synthesizer is made meanwhile, as in the program
    QStringList paths;
    for (const QString& arg : args) {
        bool number = false;
        const int notes = arg.toInt(&number);
        if (!number) {
            paths << arg;
            continue;
        }
        paths << scratch.filePath(arg + ".mid");
        QFile file(paths.back());
        file.open(QIODevice::WriteOnly);
        file.write(manyNotesMidi(notes));
    }
    for (const QString& path : paths) {
        const QFileInfo file(path);
        resetPeak();
        const long before = statusKb("VmRSS:");

        const std::int64_t t0 = nowNs();
        player.setFileName(path);
        player.play();
        const std::int64_t t1 = nowNs();
        std::int64_t first = 0;
        while (player.playState() == MediaPlayer::Playing && !(first = player.firstSoundNs())
               && nowNs() - t1 < 10'000'000'000)
            std::this_thread::sleep_for(milliseconds(1));
        const long peak = statusKb("VmHWM:");
        std::printf("%-14s %6.2f MB: UI thread %7.2f ms; play to first sound %s; state %d; "
                    "resident %ld kB, peak %ld kB",
                    qPrintable(file.fileName()), file.size() / 1e6, (t1 - t0) / 1e6,
                    first ? qPrintable(QStringLiteral("%1 ms").arg((first - t1) / 1e6, 0, 'f', 1)) : "none",
                    player.playState(), before, peak);
        player.setFileName(QString());
        std::this_thread::sleep_for(milliseconds(300));
        player.setFileName(QString()); // frees what the audio thread gave back
        std::printf(", after %ld kB\n", statusKb("VmRSS:"));
    }
    return 0;
}
