// TONIVERS 2: the program starts by showing the splash screen; everything else follows
// from its timer. No command-line arguments are read.

#include "engineloader.h"
#include "frmintro.h"
#include "program.h"
#include "screens.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <future>
#include <thread>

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

} // namespace

int main(int argc, char* argv[])
{
    neverStartABus(); // before any library reads the environment or starts a thread
    // The splash's labels are the first to need a font, and the empty windows Qt starts with
    // never do. Fontconfig reads its configuration and font caches while Qt connects to the
    // display; once the application exists, the toolkit's font database is filled from it
    // while the splash decodes its picture (the database is guarded for use from any thread).
    std::promise<void> appMade;
    std::thread fonts([made = appMade.get_future()] {
        FcInit();
        made.wait();
        QFontDatabase::families();
    });
    Program::keepMemoryFlat();
    QApplication app(argc, argv);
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
    const int status = Program::hasEnded() ? Program::exitCode() : app.exec();
    Screens::destroyAll();
    return status;
}
