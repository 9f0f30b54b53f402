// Click to the word list shown, for a Lijst.txt of 10,000 entries: from the click on a
// word-list button to the end of the first paint of the list. Median of the runs given
// (default 9), with the reading of the file on its own beside it. Budget: 50 ms.
// Beside the clock time it gives the processor time of the UI thread over the same span:
// on a machine busy with other work the clock time grows, the processor time does not.
//
//   build/bench/wordlist/bench_wordlist [runs [entries]]
//
// A second run with a handful of entries shows what the screen costs without the list.
//
// Runs on the platform Qt is given (QT_QPA_PLATFORM); offscreen when none is set and
// there is no display.

#include "frmlijst.h"
#include "layout.h"
#include "screens.h"
#include "wordlist.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

int Entries = 10000;
constexpr double BudgetMs = 50.0;

// Words of 5 to 20 letters, meanings of about 80 characters, some with Windows-1252 letters.
QByteArray wordList()
{
    QByteArray bytes;
    for (int i = 0; i < Entries; ++i) {
        QByteArray word = "WOORD" + QByteArray::number(i * 7919 % 100000);
        word += QByteArray(i % 15, char('A' + i % 26));
        bytes += word + "|de betekenis van " + word + ", uitgelegd voor kinderen van acht tot twaalf jaar, re\xEB" "el\r\n";
    }
    return bytes;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Stops the clock at the end of the first paint of the list.
class FirstPaint : public QObject {
public:
    QElapsedTimer* clock = nullptr;
    qint64 ns = -1;
    double cpuMs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && ns < 0) {
            watched->event(event); // paint first, then stop the clock
            ns = clock->nsecsElapsed();
            cpuMs = threadCpuMs();
            return true;
        }
        return false;
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Layout::registerFonts();
    const int runs = std::max(5, argc > 1 ? QByteArray(argv[1]).toInt() : 9);
    if (argc > 2)
        Entries = std::max(1, QByteArray(argv[2]).toInt());

    QTemporaryDir media;
    if (!media.isValid() || !QDir(media.path()).mkpath(QStringLiteral("Data")))
        return 1;
    QFile file(media.filePath(QStringLiteral("Data/Lijst.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const QByteArray bytes = wordList();
    file.write(bytes);
    file.close();
    QDir::setCurrent(media.path());

    // The page's word-list button: create and show the word list.
    QPushButton page(QStringLiteral("&WOORDEN- LIJST"));
    page.show();
    QPointer<Form> eenForm;
    QObject::connect(&page, &QPushButton::clicked, [&] {
        Program::dispatch([&] { Screens::createAndShow<frmLijst>(eenForm); });
    });

    std::vector<double> shown, cpu, reading;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer read;
        read.start();
        const WordList::Entries entries = WordList::read(WordList::path());
        reading.push_back(read.nsecsElapsed() / 1e6);
        if (entries.words.size() != Entries)
            return 1;

        FirstPaint paint;
        QElapsedTimer clock;
        paint.clock = &clock;
        const double cpuStart = threadCpuMs();
        clock.start();
        page.click();
        auto* lijst = static_cast<frmLijst*>(eenForm.data());
        if (!lijst || Program::hasEnded())
            return 1;
        lijst->cboZoek->list()->viewport()->installEventFilter(&paint);
        while (paint.ns < 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (paint.ns < 0 || lijst->cboZoek->count() != Entries)
            return 1;
        shown.push_back(paint.ns / 1e6);
        cpu.push_back(paint.cpuMs - cpuStart);
        lijst->unload();
        QCoreApplication::processEvents();
    }

    std::printf("word list of %d entries (%lld bytes), %d runs, platform %s\n", Entries,
                static_cast<long long>(bytes.size()), runs, qPrintable(QGuiApplication::platformName()));
    std::printf("  click to the list shown: median %.1f ms (budget %.0f ms), runs:", median(shown), BudgetMs);
    for (double ms : shown)
        std::printf(" %.1f", ms);
    std::printf("\n  processor time of the UI thread over that span: median %.1f ms\n", median(cpu));
    std::printf("  reading the file alone: median %.1f ms\n", median(reading));
    return median(shown) <= BudgetMs ? 0 : 2;
}
