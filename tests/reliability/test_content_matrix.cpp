// Every file the program loads at run time, spoiled in turn (missing, empty, random bytes, cut
// off, a folder in its place; for pictures and the word list also a named pipe, a link to an
// endless device and a huge sparse file) and reached through the screen that loads it, as a
// child gets there: presses from the start screen. Each reach must end within a deadline and
// keep under a memory ceiling: a reader that waits on the pipe or reads the device without
// end would otherwise hang the whole test. A picture that cannot be read, and a word list that
// cannot be opened, end the run with the box naming the file and status 1; a sound that cannot
// be played is silent and the screen goes on as with the good file. Each file is first reached
// intact, which shows that the road gets there (a picture shown, a sound heard).

#include "drive.h"
#include "lessonrun.h"
#include "mediaplayer.h"
#include "mixer.h"

#include "resident.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace {

// One file and the presses from the start screen that bring up the screen that loads it
// (none: the start screen loads it itself). `yes` answers the question on the way with Yes.
struct Row {
    const char* file;
    const char* road;
    bool yes = false;
};

constexpr const char* Conductor = "Command1 cmdNiemen cmdEinde cmdEinde"; // the menu, pages 1 to 3
constexpr const char* Voices = "Command1 Command2";                      // the first voice page
constexpr const char* Gallery = "Command1 Command1 cmdEinde";             // the instrument gallery

// Adding a screen that loads files: one line a file.
const Row Files[] = {
    {"Beeld/kat1.gif", ""},
    {"Beeld/kat1.gif", "cmdEinde", true}, // the goodbye screen
    {"Beeld/partit01.gif", "@ Image1"},
    {"Beeld/partit02.gif", "@ Image1"},
    {"Beeld/partit03.gif", "@ Image1"},
    {"Beeld/partit04.gif", "@ Image1 cmdEinde"},
    {"Beeld/partit05.gif", "@ Image1 cmdEinde"},
    {"Beeld/partit06.gif", "@ Image1 cmdEinde"},
    {"Beeld/partit07.gif", "@ Image1 cmdEinde"},
    {"Beeld/partit08.gif", "@ Image1 cmdEinde cmdEinde"},
    {"Beeld/partit09.gif", "@ Image1 cmdEinde cmdEinde"},
    {"Beeld/partit10.gif", "@ Image1 cmdEinde cmdEinde"},
    {"Beeld/partit11.gif", "@ Image1 cmdEinde cmdEinde cmdEinde"},
    {"Beeld/partit12.gif", "@ Image1 cmdEinde cmdEinde cmdEinde"},
    {"Beeld/partit13.gif", "@ Image1 cmdEinde cmdEinde cmdEinde"},
    {"Beeld/partit14.gif", "@ Image1 cmdEinde cmdEinde cmdEinde"},
    {"Data/Lijst.txt", "Command1 cmdNiemen cmdLijst"},
    {"Beeld2/carillon2.gif", "%"},
    {"Beeld2/pianola2.gif", "%"},
    {"Beeld2/draaiorgel2.gif", "%"},
    {"Beeld2/speeldoos2.gif", "%"},
    {"Beeld2/draailier2.gif", "%"},
    {"Beeld2/orchestrion2.gif", "%"},
    {"Beeld2/synthesizer.WMF", "%"},
    {"Beeld2/elekgitaar.WMF", "%"},
    {"Beeld2/basgitaar.WMF", "%"},
    {"Beeld2/vibrafoon2.gif", "%"},
    {"Beeld3/carillon.gif", "% pic1 cmdEinde"},
    {"Beeld3/pianola.gif", "% pic2 cmdEinde"},
    {"Beeld3/draaiorgel.gif", "% pic3 cmdEinde"},
    {"Beeld3/speeldoos.gif", "% pic4 cmdEinde"},
    {"Beeld3/draailier.gif", "% pic5 cmdEinde"},
    {"Beeld3/orchestrion.gif", "% pic6 cmdEinde"},
    {"Beeld3/synthesizer.gif", "% pic7 cmdEinde"},
    {"Beeld3/elekgitaar.gif", "% pic8 cmdEinde"},
    {"Beeld3/basgitaar.gif", "% pic9 cmdEinde"},
    {"Beeld3/vibrafoon.gif", "% pic10 cmdEinde"},
    {"Geluid2/carillon.mp3", "% pic1 cmdEinde"},
    {"Geluid2/pianola.mid", "% pic2 cmdEinde"},
    {"Geluid2/draaiorgel.mp3", "% pic3 cmdEinde"},
    {"Geluid2/speeldoos.mid", "% pic4 cmdEinde"},
    {"Geluid2/draailier.mp3", "% pic5 cmdEinde"},
    {"Geluid2/orchestrion.mp3", "% pic6 cmdEinde"},
    {"Geluid2/synthesizer.mp3", "% pic7 cmdEinde"},
    {"Geluid2/elekgitaar.mp3", "% pic8 cmdEinde"},
    {"Geluid2/basgitaar.mp3", "% pic9 cmdEinde"},
    {"Geluid2/vibrafoon.mp3", "% pic10 cmdEinde"},
    {"Geluid/cancan.mid", "% cmdEinde"},
    {"Geluid/sopraan.mp3", "& cmdEinde cmdEinde cmdEinde cmdEinde Image2 pic1"},
    {"Geluid/mezzosopraan.mp3", "& cmdEinde cmdEinde cmdEinde cmdEinde Image2 pic2"},
    {"Geluid/alt.mp3", "& cmdEinde cmdEinde cmdEinde cmdEinde Image2 pic3"},
    {"Geluid/tenor.mp3", "& cmdEinde cmdEinde cmdEinde cmdEinde Image2 pic4"},
    {"Geluid/bariton.mp3", "& cmdEinde cmdEinde cmdEinde cmdEinde Image2 pic5"},
    {"Geluid/bas.mp3", "& cmdEinde cmdEinde cmdEinde cmdEinde Image2 pic6"},
    {"Geluid/radetsky.mid", ""},
    {"Geluid/merrywidow.mp3", "Command1 Command2"},
    {"Geluid/wals2.mid", "& cmdEinde cmdEinde cmdEinde cmdEinde cmdEinde cmdEinde cmdEinde"},
    {"Geluid/metronoom40.mid", "@ cmdEinde Image1 lbl40"},
    {"Geluid/metronoom92.mid", "@ cmdEinde Image1 lbl90"},
    {"Geluid/metronoom192.mid", "@ cmdEinde Image1 lbl190"},
    {"Geluid/metronoom240.mid", "@ cmdEinde Image1 lbl240"},
    {"Geluid/stemvorka.mid", "@ cmdEinde Image1 cmdEinde lblA"},
    {"Geluid/stemvorkb.mid", "@ cmdEinde Image1 cmdEinde lblB"},
    {"Geluid/stemvorkc.mid", "@ cmdEinde Image1 cmdEinde lblC"},
    {"Geluid/stemvorkd.mid", "@ cmdEinde Image1 cmdEinde lblD"},
    {"Geluid/stemvorke.mid", "@ cmdEinde Image1 cmdEinde lblE"},
    {"Geluid/stemvorkf.mid", "@ cmdEinde Image1 cmdEinde lblF"},
    {"Geluid/stemvorkg.mid", "@ cmdEinde Image1 cmdEinde lblG"},
};

// "@" stands for the road to the third conductor page, "&" for the one to the first voice page,
// "%" for the one to the instrument gallery.
QStringList presses(const char* road)
{
    QString text = QString::fromLatin1(road);
    text.replace(QLatin1Char('@'), QLatin1String(Conductor))
        .replace(QLatin1Char('&'), QLatin1String(Voices))
        .replace(QLatin1Char('%'), QLatin1String(Gallery));
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

enum class Spoil { Intact, Missing, Empty, RandomBytes, CutOff, Folder, Fifo, LinkToZero, HugeSparse };
constexpr Spoil Spoilings[] = {Spoil::Missing, Spoil::Empty,  Spoil::RandomBytes, Spoil::CutOff,    Spoil::Folder,
                               Spoil::Fifo,    Spoil::LinkToZero, Spoil::HugeSparse};

// Far beyond any content file, past what 32 bits count, and costing no disk.
constexpr qint64 HugeBytes = (qint64(3) << 30) + 1;

const char* name(Spoil s)
{
    switch (s) {
    case Spoil::Intact: return "intact";
    case Spoil::Missing: return "missing";
    case Spoil::Empty: return "empty";
    case Spoil::RandomBytes: return "random bytes";
    case Spoil::CutOff: return "cut off";
    case Spoil::Folder: return "a folder";
    case Spoil::Fifo: return "a FIFO";
    case Spoil::LinkToZero: return "a link to /dev/zero";
    case Spoil::HugeSparse: return "huge (sparse)";
    }
    return "";
}

// What the Parts ask of a spoiled file of each kind.
enum class Kind { Picture, WordList, Sound };

Kind kindOf(const QString& file)
{
    if (file.startsWith(QLatin1String("Beeld")))
        return Kind::Picture;
    return file.startsWith(QLatin1String("Data")) ? Kind::WordList : Kind::Sound;
}

// The sound reader met the pipe, the device and the huge file long before; the matrix tries
// them where they were last found to hang or flood memory.
bool applies(Kind kind, Spoil s)
{
    return kind != Kind::Sound || !(s == Spoil::Fifo || s == Spoil::LinkToZero || s == Spoil::HugeSparse);
}

bool ends(Kind kind, Spoil s)
{
    if (s == Spoil::Intact || kind == Kind::Sound)
        return false;
    // An empty, cut-off or garbled word list is still a text file that opens: its lines are read.
    return kind == Kind::Picture || !(s == Spoil::Empty || s == Spoil::RandomBytes || s == Spoil::CutOff);
}

// Where the program finds the file: pictures beside the program, the rest in the working folder.
QString placeOf(const QString& file)
{
    return kindOf(file) == Kind::Picture ? LessonRun::pictures(file) : QDir::current().filePath(file);
}

QByteArray original(const QString& file)
{
    QFile f(QStringLiteral(TONIVERS_SOURCE_DIR "/content/") + file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool spoil(const QString& file, Spoil s)
{
    const QString path = placeOf(file);
    QDir(path).removeRecursively();
    QFile::remove(path);
    const QByteArray good = original(file);
    switch (s) {
    case Spoil::Intact: return put(path, good);
    case Spoil::Missing: return true;
    case Spoil::Empty: return put(path, {});
    case Spoil::RandomBytes: {
        QByteArray noise(good.size(), Qt::Uninitialized);
        QRandomGenerator random(quint32(qHash(file)));
        for (char& c : noise)
            c = char(random.bounded(256));
        return put(path, noise);
    }
    case Spoil::CutOff: return put(path, good.left(good.size() / 2));
    case Spoil::Folder: return QDir().mkpath(path);
    case Spoil::Fifo: return mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    case Spoil::LinkToZero: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Spoil::HugeSparse: {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(HugeBytes);
    }
    }
    return false;
}

// Watches one reach from another thread: when it runs past its deadline (a read that waits
// for good) or its resident memory grows past the ceiling (a read without end), the test
// cannot go on, and says so before it stops.
class Watchdog {
public:
    static constexpr std::chrono::seconds Deadline{30};
    static constexpr long CeilingKb = 200 * 1024;

    explicit Watchdog(QByteArray what) : what(std::move(what)), startKb(residentKb()), thread([this] { watch(); }) {}

    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_one();
        thread.join();
    }

private:
    void watch()
    {
        const auto deadline = std::chrono::steady_clock::now() + Deadline;
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, std::chrono::milliseconds(5), [this] { return done; })) {
            const long grown = residentKb() - startKb;
            if (grown > CeilingKb)
                stop("resident memory grew past the ceiling", grown);
            if (std::chrono::steady_clock::now() > deadline)
                stop("still not back after the deadline", grown);
        }
    }

    [[noreturn]] void stop(const char* why, long grownKb)
    {
        std::fprintf(stderr, "FAIL! %s: %s (%ld kB more than at its start)\n", what.constData(), why, grownKb);
        std::fflush(stderr);
        std::abort();
    }

    QByteArray what;
    long startKb;
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread thread;
};

// What the program plays, as SDL's disk driver records it: interleaved stereo floats.
class Capture {
public:
    QString path;

    qint64 mark() const { return QFileInfo(path).size(); }

    // The loudest sample in `seconds` of sound from `from`; waits until they are recorded.
    float loudest(qint64 from, double seconds) const
    {
        const qint64 end = from + bytes(seconds);
        QDeadlineTimer deadline(int(seconds * 1000) + 15000);
        while (mark() < end && !deadline.hasExpired())
            QTest::qWait(10);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(from - from % 8))
            return -1;
        const QByteArray raw = f.read(end - from);
        float peak = 0;
        for (qsizetype i = 0; i + 4 <= raw.size(); i += 4) {
            float v;
            std::memcpy(&v, raw.constData() + i, 4);
            peak = std::max(peak, std::fabs(v));
        }
        return peak;
    }

    // Whether anything is heard in the first `seconds` from `from`.
    bool heard(qint64 from, double seconds) const
    {
        for (double at = 0; at < seconds; at += 0.25)
            if (loudest(from + bytes(at), 0.25) > Audible)
                return true;
        return false;
    }

    static qint64 bytes(double seconds)
    {
        return qint64(seconds * sound::Mixer::device().sampleRate()) * 2 * qint64(sizeof(float));
    }

    static constexpr float Audible = 1e-3f;
    static constexpr float Silent = 1e-4f;
};

} // namespace

class TestContentMatrix : public QObject {
    Q_OBJECT

public:
    TestContentMatrix()
    {
        capture.path = scratch.filePath(QStringLiteral("sound.f32"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(capture.path));
    }

private slots:
    void initTestCase()
    {
        Program::setExitAction([this](int code) { exitCodes << code; });
    }

    void cleanupTestCase()
    {
        Screens::destroyAll();
        Program::reset();
    }

    void everyFileSpoiledInTurn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<bool>("yes");
        for (const Row& row : Files) {
            const QStringList road = presses(row.road);
            const QString tag = QString::fromLatin1(row.file) + QStringLiteral(" via ")
                + (road.isEmpty() ? QStringLiteral("frmStart") : road.join(QLatin1Char(' ')));
            QTest::newRow(qPrintable(tag)) << QString::fromLatin1(row.file) << road << row.yes;
        }
    }

    void everyFileSpoiledInTurn()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, road);
        QFETCH(bool, yes);
        const Kind kind = kindOf(file);
        const auto restore = qScopeGuard([&] { spoil(file, Spoil::Intact); });

        const Outcome good = reach(file, Spoil::Intact, road, yes);
        QVERIFY2(good.failed.isEmpty(), qPrintable(good.failed));
        QVERIFY2(good.boxes.isEmpty() && good.exitCodes.isEmpty(), qPrintable(good.boxes.join(QLatin1Char('\n'))));
        QCOMPARE(good.inView.size(), 1);
        if (kind == Kind::Sound)
            QVERIFY2(good.heard, "the good file is heard");

        for (Spoil s : Spoilings) {
            if (!applies(kind, s))
                continue;
            const QByteArray what = file.toUtf8() + ' ' + name(s);
            const Outcome bad = [&] {
                const Watchdog watchdog(what);
                return reach(file, s, road, yes);
            }();
            QVERIFY2(bad.failed.isEmpty(), what + ": " + bad.failed.toUtf8());
            if (ends(kind, s)) {
                QVERIFY2(bad.boxes.size() == 1, what + ": one box (" + bad.boxes.join(QLatin1Char('|')).toUtf8() + ")");
                QVERIFY2(bad.boxes.front().contains(QDir::toNativeSeparators(placeOf(file))),
                         what + ": the box names the file: " + bad.boxes.front().toUtf8());
                QVERIFY2(bad.exitCodes == QList<int>{1}, what + ": the run ends with status 1");
                QVERIFY2(bad.inView.isEmpty(), what + ": no screen stays");
            } else {
                QVERIFY2(bad.boxes.isEmpty() && bad.exitCodes.isEmpty(), what + ": no message, the run goes on");
                QVERIFY2(bad.inView == good.inView, what + ": the same screen as with the good file ("
                                                         + bad.inView.join(QLatin1Char(',')).toUtf8() + ")");
                if (kind == Kind::Sound) {
                    QVERIFY2(!bad.playing, what + ": no player plays");
                    QVERIFY2(bad.loudest < Capture::Silent, what + ": silence (" + QByteArray::number(bad.loudest) + ")");
                }
            }
        }
    }

private:
    struct Outcome {
        QString failed;       // a press that could not be made
        QStringList boxes;    // what the failure boxes said
        QList<int> exitCodes; // how the run ended, if it did
        QStringList inView;   // the screens in view at the end
        bool heard = false;   // sound after the last step
        float loudest = 0;    // the loudest sample just after the last step
        bool playing = false; // a player plays
    };

    // A fresh run: the start screen, then the road, with the file spoiled just before the step
    // that brings up the screen loading it (the start screen may load it too). The sound is
    // taken from the end of the last step on.
    Outcome reach(const QString& file, Spoil s, const QStringList& road, bool yes)
    {
        Screens::destroyAll();
        Program::reset();
        exitCodes.clear();
        Outcome out;
        if (!spoil(file, Spoil::Intact))
            out.failed = QStringLiteral("could not put the good file back");
        Drive::BoxAnswerer boxes(yes);
        const auto spoilNow = [&] {
            if (!spoil(file, s))
                out.failed = QStringLiteral("could not spoil the file");
        };
        if (road.isEmpty())
            spoilNow();
        Program::dispatch([] { start().show(); });
        for (qsizetype i = 0; i < road.size() && out.failed.isEmpty(); ++i) {
            if (i == road.size() - 1)
                spoilNow();
            if (out.failed.isEmpty() && !Drive::press(road[i]))
                out.failed = road[i] + QStringLiteral(" cannot be pressed on ") + Drive::typesInView().join(QLatin1Char(','));
        }
        if (kindOf(file) == Kind::Sound && !Program::hasEnded()) {
            // From the end of the last step, whose sound step may come after a screen is built;
            // the blocks the device had rendered by then still hold the sound before it.
            const qint64 from = capture.mark() + Capture::bytes(0.1);
            if (s == Spoil::Intact) {
                out.heard = capture.heard(from, 3.0);
            } else {
                out.loudest = capture.loudest(from, 0.3);
                out.playing = start().MediaPlayer1->player().playState() == sound::MediaPlayer::Playing
                    || start().MediaPlayer2->player().playState() == sound::MediaPlayer::Playing;
            }
        }
        QCoreApplication::processEvents();
        out.boxes = boxes.failures;
        out.exitCodes = exitCodes;
        out.inView = Drive::typesInView();
        return out;
    }

    LessonRun run;
    QTemporaryDir scratch;
    Capture capture;
    QList<int> exitCodes;
};

QTEST_MAIN(TestContentMatrix)
#include "test_content_matrix.moc"
