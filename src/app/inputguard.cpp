#include "inputguard.h"

#include "form.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Children double-click buttons and hold keys down. Without this filter the second click of
// a double-click on "Verder" pressed the button of the next page at the same spot, and a held
// Enter ran through a whole chapter.
class Guard : public QObject {
public:
    Guard() : QObject(qApp)
    {
        // A screen comes into view, often into the window already on screen: only the screens
        // know. A question or failure box comes as a window of its own.
        connect(&ViewChanges::instance(), &ViewChanges::shown, this, [this] { ++arrivals; });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() && qobject_cast<QDialog*>(watched))
                ++arrivals;
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            // The toolkit hands a mouse event on to the parents of a control that ignores it:
            // judged once, on its way to the first widget.
            return watched->isWidgetType() && swallowMouse(static_cast<QMouseEvent*>(event));
        case QEvent::ShortcutOverride:
            judgeKey(static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            judgeKey(key);
            return staleKey || typesWithAlt(watched, key);
        }
        case QEvent::Shortcut:
            // An access key held down since before the screen came.
            return staleKey;
        default:
            return false;
        }
    }

private:
    // The presses of one double-click or of a quick run of clicks belong together: each comes
    // within the double-click time of the one before, and no further away than a drag would
    // need. The run acts on the screen it began on only.
    bool swallowMouse(const QMouseEvent* event)
    {
        const Judged now{event->type(), event->timestamp(), event->button()};
        if (now == judged)
            return judged.swallow;
        judged = now;
        if (event->type() == QEvent::MouseButtonRelease) {
            // The press went to a screen that has gone since, or was not let through.
            judged.swallow = pressArrival != arrivals;
            return judged.swallow;
        }
        const QPointF at = event->globalPosition();
        const bool sameRun = hasPressed && event->timestamp() - lastPress <= quint64(QApplication::doubleClickInterval())
                             && (at - lastPressAt).manhattanLength() <= QApplication::startDragDistance();
        if (!sameRun)
            runArrival = arrivals;
        hasPressed = true;
        lastPress = event->timestamp();
        lastPressAt = at;
        judged.swallow = runArrival != arrivals;
        pressArrival = judged.swallow ? -1 : arrivals;
        return judged.swallow;
    }

    // A key's repeats act only on the screen its first press reached.
    void judgeKey(const QKeyEvent* key)
    {
        if (!key->isAutoRepeat()) {
            keyArrival.insert(key->key(), arrivals);
            staleKey = false;
        } else {
            staleKey = keyArrival.value(key->key(), -1) != arrivals;
        }
    }

    // Alt with a letter is an access key or nothing: never a letter in a text field.
    static bool typesWithAlt(const QObject* watched, const QKeyEvent* key)
    {
        if (!(key->modifiers() & Qt::AltModifier) || (key->modifiers() & Qt::ControlModifier) || key->text().isEmpty())
            return false;
        return qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QPlainTextEdit*>(watched)
               || qobject_cast<const QTextEdit*>(watched);
    }

    struct Judged {
        QEvent::Type type = QEvent::None;
        quint64 timestamp = 0;
        Qt::MouseButton button = Qt::NoButton;
        bool swallow = false;
        bool operator==(const Judged& o) const { return type == o.type && timestamp == o.timestamp && button == o.button; }
    };

    int arrivals = 0;      // screens and boxes that came into view
    int runArrival = 0;    // when the run of clicks now going on began
    int pressArrival = -1; // when the press of the button held now was let through; -1 if not
    bool hasPressed = false;
    quint64 lastPress = 0;
    QPointF lastPressAt;
    Judged judged;
    QHash<int, int> keyArrival; // per key: when it was last pressed afresh
    bool staleKey = false;      // the key event being handled repeats a key from before
};

} // namespace

namespace InputGuard {

void install()
{
    static Guard* guard = new Guard;
    Q_UNUSED(guard);
}

} // namespace InputGuard
