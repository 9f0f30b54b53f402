// The long monkey run (by hand; best in the sanitizer build, see bench/README.md):
//   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy build-asan/bench/monkey/bench_monkey [events] [seed]
// Random input over every screen from the splash on, run after run (default 100,000 events).
// Reports the events and runs, the events each screen type got, the faults (more than one
// screen or none in view, a failure box), and the resident memory after the first 1,000 events,
// its highest afterwards and at the end. A crash or a sanitizer report ends the program.

#include "lessonrun.h"
#include "monkey.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const qint64 events = argc > 1 ? std::atoll(argv[1]) : 100'000;
    const quint32 seed = argc > 2 ? quint32(std::atol(argv[2])) : 19;
    LessonRun run;
    Monkey monkey(seed);
    const auto f = monkey.run(events, 24 * 3600);

    std::printf("seed %u: %lld events in %d runs (%d ended with goodbye), %lld faults\n", seed, f.events, f.runs,
                f.goodbyes, qint64(f.faults.size()));
    for (auto it = f.perScreen.cbegin(); it != f.perScreen.cend(); ++it)
        std::printf("  %-14s %lld\n", qPrintable(it.key()), it.value());
    std::printf("resident after 1,000 events %ld kB; highest after %ld kB (%+ld kB); at the end %ld kB (%+ld kB)\n",
                f.residentAfter1000Kb, f.residentMaxAfter1000Kb, f.residentMaxAfter1000Kb - f.residentAfter1000Kb,
                f.residentEndKb, f.residentEndKb - f.residentAfter1000Kb);
    for (const QString& fault : f.faults)
        std::printf("FAULT %s\n", qPrintable(fault));
    return f.faults.isEmpty() ? 0 : 1;
}
