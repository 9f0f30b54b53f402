// Transitions over every road of the lesson, in-process, until 10,000 (by hand):
//   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy build/bench/soak/bench_soak [transitions]
// or on a real display, with a window manager:
//   xvfb-run -a sh -c 'openbox & sleep 1; SDL_AUDIODRIVER=dummy build/bench/soak/bench_soak'
// The staged program itself, driven with keys on a real display: bench/soak/on_display.py.
// Each road starts and ends on the start screen, as a child walks it with the mouse; the roads
// are walked in turn. After one round of every road (fonts, pictures, sounds and the word list
// met once) the resident memory and the number of screen objects on the start screen are the
// baseline; at the end, on the start screen again, both are compared with it. Budget: at most
// 2 MB more, and as many screen objects.

#include "drive.h"
#include "frmstart.h"
#include "lessonrun.h"
#include "program.h"
#include "resident.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace {

struct Road {
    const char* name;
    const char* presses; // control names, one press each, from the start screen back to it
};

// A chapter that lands is one line more.
const Road Roads[] = {
    {"conductor, word list, help, scores, metronome, fork",
     "Command1 cmdNiemen cmdLijst cmdHelp cmdEinde cmdEinde cmdEinde cmdEinde Image1 cmdEinde cmdEinde "
     "cmdEinde cmdEinde cmdEinde Image1 lbl40 cmdEinde lblA cmdEinde cmdEinde cmdEinde"},
    {"voice pages, word list with its music button, the six voices",
     "Command1 Command2 cmdLijst cmdMediaPlayer cmdMediaPlayer cmdEinde cmdEinde cmdEinde cmdEinde cmdEinde "
     "Image2 pic1 pic4 cmdEinde cmdEinde cmdEinde cmdEinde cmdEinde"},
    {"instruments: gallery, descriptions with the music button, listening",
     "Command1 Command1 cmdEinde pic3 cmdEinde cmdEinde pic10 cmdMediaPlayer cmdMediaPlayer cmdEinde cmdEinde "
     "cmdEinde cmdEinde"},
    {"information, aims, usage agreement", "cmdInfo Command1 cmdEinde cmdEinde cmdKorivel cmdSluit"},
    {"music off and on, stop answered No", "cmdUit cmdAan cmdEinde"},
};

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Screens that came into view so far.
int screensShown = 0;

// Walks a road; the number of presses after which another screen was in view.
int walk(const Road& road)
{
    int transitions = 0;
    for (const QString& name : QString::fromLatin1(road.presses).split(QLatin1Char(' '))) {
        const int before = screensShown;
        if (!Drive::press(name)) {
            std::printf("FAULT %s: %s cannot be pressed on %s\n", road.name, qPrintable(name),
                        qPrintable(Drive::typesInView().join(QLatin1Char(','))));
            std::exit(2);
        }
        settle();
        if (screensShown != before)
            ++transitions;
    }
    if (Drive::typesInView() != QStringList{QStringLiteral("frmStart")}) {
        std::printf("FAULT %s ends on %s\n", road.name, qPrintable(Drive::typesInView().join(QLatin1Char(','))));
        std::exit(2);
    }
    return transitions;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 10'000;
    LessonRun run;
    Drive::BoxAnswerer no(false);
    QObject::connect(&ViewChanges::instance(), &ViewChanges::shown, [] { ++screensShown; });
    Program::dispatch([] { start().show(); });
    settle();

    for (const Road& road : Roads)
        walk(road);
    const long baseKb = residentKb();
    const int baseScreens = Screens::count();

    QElapsedTimer clock;
    clock.start();
    int transitions = 0, rounds = 0;
    while (transitions < wanted) {
        for (const Road& road : Roads)
            transitions += walk(road);
        ++rounds;
    }
    const double seconds = clock.elapsed() / 1000.0;
    const long endKb = residentKb();
    const int endScreens = Screens::count();
    const bool within = endKb - baseKb <= 2048 && endScreens == baseScreens;
    std::printf("%d transitions in %d rounds of %zu roads, %.0f s (%.1f ms each)\n", transitions, rounds, std::size(Roads),
                seconds, 1000 * seconds / transitions);
    std::printf("resident on the start screen: %ld kB after the first round, %ld kB at the end (%+ld kB)\n", baseKb,
                endKb, endKb - baseKb);
    std::printf("screen objects: %d after the first round, %d at the end\n", baseScreens, endScreens);
    std::printf("%s\n", within ? "within budget (+2 MB, the same screen objects)" : "OVER BUDGET");
    return within ? 0 : 1;
}
