// TONIVERS 2: the program starts by showing the splash screen; everything else follows
// from its timer. No command-line arguments are read, and none reaches the toolkit: its own
// options would mirror the screens or change their style.

#include "engineloader.h"
#include "fontconfiguration.h"
#include "frmintro.h"
#include "program.h"
#include "screens.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTimer>

#include <cstdio>
#include <future>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs `then` once `window` has been painted for the first time.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, void (*then)()) : window(window), then(then)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::Paint) {
            window->removeEventFilter(this);
            // After this paint and the rest of the window's have gone to the screen.
            QTimer::singleShot(0, then);
        }
        return false;
    }

private:
    QWidget* window;
    void (*then)();
};

// Where no session bus can be found, the D-Bus library starts one of its own ("autolaunch":
// it runs dbus-launch, and the bus it starts outlives us). The toolkit's accessibility bridge
// and the sound library both ask for the session bus, so an address without any transport
// makes them go without one instead. The library's own search comes first: the address a
// desktop session exports, and the bus socket in the user's runtime folder. Screen readers
// keep working on such a desktop, and where the accessibility bus is announced on the display
// the toolkit finds it there without the session bus.
void neverStartABus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode)
        && bus.st_uid == ::getuid())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// The toolkit looks for a runtime folder while it starts (XDG_RUNTIME_DIR) and makes one
// when the variable names none or a missing folder: the folder named, or one in the temporary
// folder. This program writes nothing, so while the toolkit starts such a variable is set
// aside and the temporary folder points where no folder can be made; both are given back
// before anything else runs. A usable runtime folder is left as it is.
class NoRuntimeFolderMade {
public:
    NoRuntimeFolderMade()
    {
        if (usable(qgetenv("XDG_RUNTIME_DIR")))
            return;
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
            saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        }
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", "/proc/self/fd");
        previous = qInstallMessageHandler(quietAboutTheRuntimeFolder);
    }

    // Once the toolkit has started, and before any other thread reads the environment.
    void giveBack()
    {
        for (const Saved& s : saved) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
        if (!saved.empty())
            qInstallMessageHandler(previous);
        saved.clear();
    }

private:
    // What the toolkit takes without making anything: a folder, not a link, ours, for us alone.
    static bool usable(const QByteArray& folder)
    {
        struct stat s {};
        return !folder.isEmpty() && ::lstat(folder.constData(), &s) == 0 && S_ISDIR(s.st_mode)
            && s.st_uid == ::geteuid() && (s.st_mode & 07777) == 0700;
    }

    static void quietAboutTheRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.startsWith(QLatin1String("QStandardPaths:")))
            return;
        if (previous)
            previous(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved;
    static inline QtMessageHandler previous = nullptr;
};

} // namespace

int main(int argc, char* argv[])
{
    neverStartABus(); // before any library reads the environment or starts a thread
    NoRuntimeFolderMade runtimeFolder;
    // The splash's labels are the first to need a font, and the empty windows Qt starts with
    // never do. Fontconfig takes the program's own small configuration (fontconfiguration.cpp)
    // and reads the font caches while Qt connects to the display; once the application exists,
    // the toolkit's font database is filled from it while the splash decodes its picture (the
    // database is guarded for use from any thread).
    std::promise<void> appMade;
    std::thread fonts([made = appMade.get_future()] {
        FontConfiguration::install();
        made.wait();
        QFontDatabase::families();
    });
    Program::keepMemoryFlat();
    int toolkitArgc = argc > 0 ? 1 : 0;
    char* toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(toolkitArgc, toolkitArgv);
    appMade.set_value();
    Program::setUp();

    Program::dispatch([] { Screens::byName<frmIntro>().show(); });
    // What the splash does not need waits until it is on screen: the sound engine and its
    // libraries load on a helper thread while the splash stands, long before the start
    // screen's players are made.
    std::unique_ptr<AfterFirstPaint> engine;
    if (QWidget* splash = Screens::byName<frmIntro>().widget())
        engine = std::make_unique<AfterFirstPaint>(splash, sound::loadEngineInBackground);
    fonts.join();
    runtimeFolder.giveBack();
    const int status = Program::hasEnded() ? Program::exitCode() : app.exec();
    Screens::destroyAll();
    return status;
}
