#include "program.h"

#include "layout.h"
#include "msgbox.h"
#include "screens.h"

#include <QApplication>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

PlatformFailure::PlatformFailure(const QString& message)
    : std::runtime_error(message.toStdString()), text(message)
{
}

namespace Program {

namespace {

bool ended = false;
bool failing = false; // a failure box is up: nothing else may run until the run ends
int status = 0;

// The event-loop level of the handler running now, -1 when none runs. A handler raised by
// another at the same level (a Change raised by writing Text, a load run by a show) is part
// of it: only the outermost forwarding step catches, so the outer handler stops as well.
int runningLevel = -1;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

std::function<void(int)>& exitAction()
{
    static std::function<void(int)> action = [](int code) { QCoreApplication::exit(code); };
    return action;
}

void fail(const PlatformFailure& failure)
{
    failing = true;
    const QString line = QStringLiteral("Er is een fout opgetreden en het programma stopt.\n\n%1").arg(failure.message());
    std::fprintf(stderr, "tonivers2: %s\n", qPrintable(failure.message()));
    std::fflush(stderr);
    MsgBox::ok(line);
    end(1);
}

} // namespace

void setUp()
{
    QApplication::setStyle(Layout::zoomedStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    Layout::registerFonts();
    Layout::setZoom(Layout::zoomFor(QGuiApplication::primaryScreen()->availableGeometry().size()));
    restCursorAfter(10000);
}

namespace {

// A blinking cursor on a screen left open distracts the child reading it and wakes the
// program twice a second (a tenth of the processor time the music takes).
class CursorRest : public QObject {
public:
    CursorRest(int ms, int blinking) : QObject(qApp), blinking(blinking)
    {
        rest.setSingleShot(true);
        rest.setInterval(ms);
        connect(&rest, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
        rest.start();
        qApp->installEventFilter(this);
    }

    const int blinking;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress) {
            if (QApplication::cursorFlashTime() != blinking)
                QApplication::setCursorFlashTime(blinking);
            rest.start();
        }
        return false;
    }

private:
    QTimer rest;
};

} // namespace

void restCursorAfter(int ms)
{
    static QPointer<CursorRest> current;
    int blinking = QApplication::cursorFlashTime();
    if (current) {
        blinking = current->blinking;
        QApplication::setCursorFlashTime(blinking);
        delete current.data();
    }
    current = new CursorRest(ms, blinking);
}

void dispatch(const std::function<void()>& handler)
{
    if (ended || failing)
        return;
    const int level = loopLevel();
    if (runningLevel == level) {
        handler();
        return;
    }
    const int outer = runningLevel;
    runningLevel = level;
    try {
        handler();
        runningLevel = outer;
    } catch (const PlatformFailure& failure) {
        runningLevel = outer;
        fail(failure);
    } catch (const Ended&) {
        runningLevel = outer; // the run ended inside a message box of this handler
    }
}

void stopIfEnded()
{
    if (ended && runningLevel >= 0)
        throw Ended();
}

void end(int exitCode)
{
    if (ended)
        return;
    ended = true;
    status = exitCode;
    Screens::unloadAll();
    exitAction()(exitCode);
}

bool hasEnded()
{
    return ended;
}

int exitCode()
{
    return status;
}

void keepMemoryFlat()
{
#ifdef __GLIBC__
    // Buffers of 64 kB and more (windows, pictures, sound files) are mapped on their own and
    // given back when freed; a fixed threshold stops the allocator from raising it and keeping
    // them in its heap.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    // The style keeps painted button frames in a pixmap cache keyed by each button's colours, so
    // every new screen adds keys that are never asked for again: with a cache of 1 MB memory
    // still grew 1 kB a transition. Our screens have a handful of buttons: they paint directly.
    // The cache ignores a limit set before the application exists, which is when the entry
    // calls this: the limit is set as the application is made (at once if it already is).
    qAddPreRoutine([] { QPixmapCache::setCacheLimit(0); });
}

void setExitAction(std::function<void(int)> action)
{
    exitAction() = std::move(action);
}

void reset()
{
    ended = false;
    failing = false;
    status = 0;
    runningLevel = -1;
}

} // namespace Program
