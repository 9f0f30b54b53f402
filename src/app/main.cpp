// TONIVERS 2: the program starts by showing the splash screen; everything else follows
// from its timer. No command-line arguments are read.

#include "frmintro.h"
#include "screens.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Program::setUp();

    Program::dispatch([] { Screens::byName<frmIntro>().show(); });
    const int status = Program::hasEnded() ? Program::exitCode() : app.exec();
    Screens::destroyAll();
    return status;
}
