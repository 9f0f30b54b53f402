// TONIVERS 2: the program starts by showing the splash screen; everything else follows
// from its timer. No command-line arguments are read.

#include "engineloader.h"
#include "frmintro.h"
#include "screens.h"

#include <QApplication>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <thread>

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

} // namespace

int main(int argc, char* argv[])
{
    // Fontconfig reads its configuration and font caches while Qt connects to the display;
    // the splash's labels are the first to need a font, and the empty windows Qt starts with
    // never do. Qt's own first use of fontconfig comes after the join, so nothing races.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    Program::setUp();
    fonts.join();

    Program::dispatch([] { Screens::byName<frmIntro>().show(); });
    // What the splash does not need waits until it is on screen: the sound engine and its
    // libraries load on a helper thread while the splash stands, long before the start
    // screen's players are made.
    std::unique_ptr<AfterFirstPaint> engine;
    if (QWidget* splash = Screens::byName<frmIntro>().widget())
        engine = std::make_unique<AfterFirstPaint>(splash, sound::loadEngineInBackground);
    const int status = Program::hasEnded() ? Program::exitCode() : app.exec();
    Screens::destroyAll();
    return status;
}
