#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <stdexcept>

// A failure the platform reports while a handler runs: a picture file missing or not a
// picture, the word-list file missing. Nothing in the program catches it but `dispatch`.
class PlatformFailure : public std::runtime_error {
public:
    explicit PlatformFailure(const QString& message);
    QString message() const { return text; }

private:
    QString text;
};

namespace Program {

// The application title: the caption of message boxes that have none of their own.
inline const QString Title = QStringLiteral("Toonland2");

// The settings every run starts with, once the application object exists: the Fusion
// style, Arial found as Liberation Sans, the screens zoomed to the display, and no end of
// the run when a window closes (only the goodbye screen's timer ends it).
void setUp();

// The one forwarding step between the toolkit and a handler. A platform failure, or any
// other exception, inside the handler shows the failure box and ends the run with status 1;
// the handler's later steps never run.
void dispatch(const std::function<void()>& handler);

// Runs `step` from the event loop once the outermost handler has ended, never while a
// handler runs (not inside the event loop of a message box a handler waits on). Skipped when
// `context` is gone by then.
void afterHandlers(QObject* context, std::function<void()> step);

// Thrown to leave a handler whose run ended while it waited for a message box: a handler
// that failed inside the box's own event loop ended the run, and the waiting handler's
// later steps must not run. Caught by `dispatch` alone.
struct Ended {};

// Leaves the running handler (by throwing Ended) when the run has ended meanwhile.
void stopIfEnded();

// Ends the run at once: every screen is destroyed, all sound stops, no further handler runs.
void end(int exitCode = 0);

bool hasEnded();
int exitCode();

// The text cursor blinks while a child types or clicks and comes to rest, steadily shown,
// after `ms` without a key or a click, as desktops do. setUp asks for ten seconds.
void restCursorAfter(int ms);

// Keeps resident memory flat however long a child plays; the entry calls it first of all.
// Left alone, the style's cache of painted buttons grows to 10 MB and the allocator keeps
// freed window and picture buffers in its heap: 24 MB more after a few hundred screens.
void keepMemoryFlat();

// What ending does after the screens are gone; the default leaves the event loop.
// Tests replace it, and `reset` makes a fresh run possible in the same process.
void setExitAction(std::function<void(int)> action);
void reset();

} // namespace Program
