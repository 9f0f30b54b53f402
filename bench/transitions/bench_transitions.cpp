// Click to the next screen painted, for every transition of the lesson (budget: median
// 16 ms, max 33 ms each). Runs on a real X display (Xvfb with a window manager: bench/run
// starts both), from the stage folder, with the start-up piece playing as in a real run:
//
//   cd build/stage && DISPLAY=:n ../bench/transitions/bench_transitions [repetitions [only]]
//
// `only` keeps the transitions whose name ("frmOrkest5.cmdNiemen > frmOrkest6e") contains it.
//
// For each transition the screen it starts from is created and shown and left to settle;
// then the clock runs from the click (a mouse press and release on the control) until the
// new screen's window has had its first paint and that paint has gone to the X server.
// The first repetition of each transition is also printed on its own: it pays for what is
// decoded once per run (built-in pictures) and is what a child meets the first time.
//
// Output: one line per transition, "name  median  max  first  handler  cpu", in milliseconds;
// "handler" is the median time the click's handler itself took (building the new screen,
// its Form_Load, the sound steps), the rest is the window system and painting; "cpu" is the
// median processor time the process used from click to paint (on a busy machine the clock
// times grow with the wait for a processor, this one hardly).

#include "frmgebruik.h"
#include "frmhelp.h"
#include "frminfo.h"
#include "frminfo2.h"
#include "frminleiding.h"
#include "frmlijst.h"
#include "frmorkest5.h"
#include "frmorkest6d.h"
#include "frmorkest6e.h"
#include "frmorkest6e10.h"
#include "frmorkest6e2.h"
#include "frmorkest6e3.h"
#include "frmorkest6e4.h"
#include "frmorkest6e5.h"
#include "frmorkest6e6.h"
#include "frmorkest6e7.h"
#include "frmorkest6e8.h"
#include "frmorkest6e9.h"
#include "frmorkest6f.h"
#include "frmorkest6f2.h"
#include "frmorkest6f3.h"
#include "frmorkest6f4.h"
#include "frmorkest6f5.h"
#include "frmorkest6f5b.h"
#include "frmorkest6f6.h"
#include "frmorkest6f7.h"
#include "frmorkest7d.h"
#include "frmorkest8d.h"
#include "frmorkest9d.h"
#include "frmstart.h"
#include "mediaplayer.h"
#include "transitions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

struct Transition {
    QString from, control, to;
    QString registers; // "txtLijst=51;txtHelp=1": written on the start screen before the click
    std::function<Form&()> reach;
};

// One transition: on screen type From, a click on `control` leads to screen type `to`.
template <class From>
Transition go(const char* control, const char* to, const char* registers = "")
{
    Transition t{QString::fromLatin1(From::staticMetaObject.className()), QString::fromLatin1(control),
                 QString::fromLatin1(to), QString::fromLatin1(registers), nullptr};
    if constexpr (std::is_same_v<From, frmStart>)
        t.reach = [] () -> Form& { return Go::showByName<frmStart>(); };
    else
        t.reach = [] () -> Form& { return Go::createAndShow<From>(); };
    return t;
}

// Every transition of the lesson reached by a click, one line each.
const std::vector<Transition>& table()
{
    static const std::vector<Transition> all = {
        go<frmInleiding>("cmdEinde", "frmStart"),
        go<frmStart>("Command1", "frmOrkest5"),
        go<frmOrkest5>("cmdNiemen", "frmOrkest6e"),
        go<frmOrkest5>("Command1", "frmOrkest6d"),
        go<frmOrkest5>("Command2", "frmOrkest6f"),
        go<frmOrkest5>("cmdEinde", "frmStart"),
        go<frmOrkest6e>("cmdEinde", "frmOrkest6e2"),
        go<frmOrkest6e2>("cmdEinde", "frmOrkest6e3"),
        go<frmOrkest6e3>("Image1", "frmOrkest6e7"),
        go<frmOrkest6e3>("cmdEinde", "frmOrkest6e4"),
        go<frmOrkest6e7>("cmdEinde", "frmOrkest6e8"),
        go<frmOrkest6e8>("cmdEinde", "frmOrkest6e9"),
        go<frmOrkest6e9>("cmdEinde", "frmOrkest6e10"),
        go<frmOrkest6e10>("cmdEinde", "frmOrkest6e3"),
        go<frmOrkest6e4>("Image1", "frmOrkest6e5"),
        go<frmOrkest6e4>("cmdEinde", "frmOrkest5"),
        go<frmOrkest6e5>("cmdEinde", "frmOrkest6e6"),
        go<frmOrkest6e6>("cmdEinde", "frmOrkest6e4"),
        go<frmOrkest6f>("cmdEinde", "frmOrkest6f2"),
        go<frmOrkest6f2>("cmdEinde", "frmOrkest6f3"),
        go<frmOrkest6f3>("cmdEinde", "frmOrkest6f4"),
        go<frmOrkest6f4>("cmdEinde", "frmOrkest6f5"),
        go<frmOrkest6f5>("cmdEinde", "frmOrkest6f6"),
        go<frmOrkest6f6>("cmdEinde", "frmOrkest6f7"),
        go<frmOrkest6f7>("cmdEinde", "frmOrkest5"),
        go<frmStart>("cmdInfo", "frmInfo"),
        go<frmStart>("cmdKorivel", "frmGebruik"),
        go<frmInfo>("Command1", "frmInfo2"),
        go<frmInfo>("cmdEinde", "frmStart", "txtInfo=1"),
        go<frmInfo2>("cmdEinde", "frmInfo"),
        go<frmGebruik>("cmdSluit", "frmStart"),
        go<frmOrkest6d>("cmdEinde", "frmOrkest7d"),
        go<frmOrkest7d>("pic1", "frmOrkest8d"),
        go<frmOrkest7d>("pic2", "frmOrkest8d"),
        go<frmOrkest7d>("pic3", "frmOrkest8d"),
        go<frmOrkest7d>("pic4", "frmOrkest8d"),
        go<frmOrkest7d>("pic5", "frmOrkest8d"),
        go<frmOrkest7d>("pic6", "frmOrkest8d"),
        go<frmOrkest7d>("pic7", "frmOrkest8d"),
        go<frmOrkest7d>("pic8", "frmOrkest8d"),
        go<frmOrkest7d>("pic9", "frmOrkest8d"),
        go<frmOrkest7d>("pic10", "frmOrkest8d"),
        go<frmOrkest7d>("cmdEinde", "frmOrkest5"),
        go<frmOrkest8d>("cmdEinde", "frmOrkest9d", "txtOrkest1=6"),
        go<frmOrkest9d>("cmdEinde", "frmOrkest7d", "txtOrkest1=6;txtOrkest2=6"),
        go<frmOrkest6f5>("Image2", "frmOrkest6f5b"),
        go<frmOrkest6f5b>("cmdEinde", "frmOrkest6f5"),
        go<frmOrkest6d>("cmdLijst", "frmLijst"),
        go<frmOrkest6e>("cmdLijst", "frmLijst"),
        go<frmOrkest6e2>("cmdLijst", "frmLijst"),
        go<frmOrkest6e3>("cmdLijst", "frmLijst"),
        go<frmOrkest6e4>("cmdLijst", "frmLijst"),
        go<frmOrkest6e5>("cmdLijst", "frmLijst"),
        go<frmOrkest6e6>("cmdLijst", "frmLijst"),
        go<frmOrkest6f>("cmdLijst", "frmLijst"),
        go<frmOrkest6f2>("cmdLijst", "frmLijst"),
        go<frmOrkest6f3>("cmdLijst", "frmLijst"),
        go<frmOrkest6f4>("cmdLijst", "frmLijst"),
        go<frmOrkest6f5>("cmdLijst", "frmLijst"),
        go<frmOrkest6f6>("cmdLijst", "frmLijst"),
        go<frmOrkest6f7>("cmdLijst", "frmLijst"),
        go<frmLijst>("cmdEinde", "frmOrkest6d", "txtLijst=51"),
        go<frmLijst>("cmdEinde", "frmOrkest6e", "txtLijst=53"),
        go<frmLijst>("cmdEinde", "frmOrkest6e2", "txtLijst=54"),
        go<frmLijst>("cmdEinde", "frmOrkest6e3", "txtLijst=55"),
        go<frmLijst>("cmdEinde", "frmOrkest6e4", "txtLijst=56"),
        go<frmLijst>("cmdEinde", "frmOrkest6e5", "txtLijst=57"),
        go<frmLijst>("cmdEinde", "frmOrkest6e6", "txtLijst=58"),
        go<frmLijst>("cmdEinde", "frmOrkest6f", "txtLijst=65"),
        go<frmLijst>("cmdEinde", "frmOrkest6f2", "txtLijst=66"),
        go<frmLijst>("cmdEinde", "frmOrkest6f3", "txtLijst=67"),
        go<frmLijst>("cmdEinde", "frmOrkest6f4", "txtLijst=68"),
        go<frmLijst>("cmdEinde", "frmOrkest6f5", "txtLijst=69"),
        go<frmLijst>("cmdEinde", "frmOrkest6f6", "txtLijst=70"),
        go<frmLijst>("cmdEinde", "frmOrkest6f7", "txtLijst=71"),
        go<frmLijst>("cmdHelp", "frmHelp"),
        go<frmHelp>("cmdEinde", "frmLijst", "txtHelp=1"),
    };
    return all;
}

// Sees the first paint of the window holding the new screen (often the window the click
// was made in: it takes the new screen's name when the screen moves in).
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QString& type) : type(type) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && o->objectName() == type
            && static_cast<QWidget*>(o)->isWindow())
            painted = true;
        return false;
    }

private:
    QString type;
};

void settle(int ms)
{
    QTest::qWait(ms);
}

// Back to the state every repetition starts from: the start screen loaded and hidden, no
// other screen, the music register on and the start-up piece playing.
void reset()
{
    Screens::unloadAllBut(start());
    start().hide();
    start().txtMuziek->setText(QStringLiteral("1"));
    sound::MediaPlayer& background = start().MediaPlayer1->player();
    if (!background.fileName().endsWith(QLatin1String("radetsky.mid")))
        Muziek::SetAchtergrond(QStringLiteral("\\Geluid\\radetsky.mid"));
    if (background.playState() != sound::MediaPlayer::Playing)
        background.play();
    start().MediaPlayer2->player().stop();
    settle(5);
}

void writeRegisters(const QString& list)
{
    for (const QString& pair : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(QLatin1Char('='));
        start().control(kv.value(0))->setProperty("Text", kv.value(1));
    }
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Program::setUp();
    Program::setExitAction([](int) {});
    const int repetitions = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 20);
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    start().hide(); // as after the splash: the start screen loaded, its music playing
    settle(1500);   // the synthesizers are made and the piece has begun

    bool allWell = true;
    std::printf("%-38s %7s %7s %7s %7s %7s\n", "transition", "median", "max", "first", "handler", "cpu");
    for (const Transition& t : table()) {
        const QString name = t.from + QLatin1Char('.') + t.control + QStringLiteral(" > ") + t.to;
        if (!name.contains(only))
            continue;
        std::vector<double> total, handler, cpu;
        for (int rep = 0; rep < repetitions; ++rep) {
            reset();
            Form& from = t.reach();
            if (!QTest::qWaitForWindowExposed(from.widget()))
                return 1;
            settle(40);
            writeRegisters(t.registers);
            auto* control = qobject_cast<QWidget*>(from.control(t.control));
            FirstPaint paint(t.to);
            app.installEventFilter(&paint);
            const double cpu0 = cpuMs();
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            const double handled = clock.nsecsElapsed() / 1e6;
            while (!paint.painted && clock.elapsed() < 3000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            const double painted = clock.nsecsElapsed() / 1e6;
            const double used = cpuMs() - cpu0;
            app.removeEventFilter(&paint);
            if (!paint.painted || Program::hasEnded()) {
                std::printf("%s.%s: %s was never painted\n", qPrintable(t.from), qPrintable(t.control), qPrintable(t.to));
                allWell = false;
                Program::reset();
                break;
            }
            total.push_back(painted);
            handler.push_back(handled);
            cpu.push_back(used);
        }
        if (total.empty())
            continue;
        std::printf("%-38s %7.1f %7.1f %7.1f %7.1f %7.1f\n", qPrintable(name), median(total),
                    *std::max_element(total.begin(), total.end()), total.front(), median(handler), median(cpu));
        std::fflush(stdout);
    }
    reset();
    Screens::destroyAll();
    return allWell ? 0 : 1;
}
