// TONIVERS 2: the program starts by showing the splash screen; everything else follows
// from its timer. No command-line arguments are read.

#include "frmintro.h"
#include "layout.h"
#include "screens.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(Layout::zoomedStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    Layout::registerFonts();
    Layout::setZoom(Layout::zoomFor(QGuiApplication::primaryScreen()->availableGeometry().size()));

    Program::dispatch([] { Screens::byName<frmIntro>().show(); });
    const int status = Program::hasEnded() ? Program::exitCode() : app.exec();
    Screens::destroyAll();
    return status;
}
