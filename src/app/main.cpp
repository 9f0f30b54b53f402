// TONIVERS 2: the program starts by showing the splash screen; everything else follows
// from its timer. No command-line arguments are read.

#include "frmintro.h"
#include "layout.h"
#include "program.h"
#include "screens.h"

#include <QApplication>
#include <QScreen>

#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    Program::keepMemoryFlat();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    Layout::registerFonts();
    Layout::setZoom(Layout::zoomFor(QGuiApplication::primaryScreen()->availableGeometry().size()));

    Program::dispatch([] { Screens::byName<frmIntro>().show(); });
    const int status = Program::hasEnded() ? Program::exitCode() : app.exec();
    Screens::destroyAll();
    return status;
}
