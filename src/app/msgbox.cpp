#include "msgbox.h"

#include "layout.h"
#include "program.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// A box's text and buttons in the lesson texts' size, zoomed like the screens: never the
// small system font beside large screen text.
constexpr qreal BoxPoints = 14.25;

// A box that only its own buttons close: no close button; Esc only where a button answers it.
// It is application-modal, so it must never go out of view: a minimised box left every key
// and click on the screens unanswered with nothing to show why.
class Box : public QMessageBox {
public:
    Box(const QString& text, const QString& caption)
    {
        setWindowTitle(caption);
        setText(text);
        setIcon(QMessageBox::NoIcon);
        setFont(Layout::font(BoxPoints));
        setWindowModality(Qt::ApplicationModal);
    }

    // Waits for the box to be closed; leaves the handler if the run ended meanwhile.
    void run()
    {
        // Set last: adding buttons gives a message box its standard title-bar buttons again.
        // No minimise, maximise or close button, and above every screen (the splash
        // included), so a child always sees what it asks.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
        waiting = true;
        exec();
        waiting = false;
        Program::stopIfEnded();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        raise();
        activateWindow();
    }
    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && (windowState() & ~Qt::WindowActive) != Qt::WindowNoState)
            comeBack();
    }
    void hideEvent(QHideEvent* event) override
    {
        QMessageBox::hideEvent(event);
        // Hidden by the window manager, not closed: the box still waits for its answer.
        if (event->spontaneous())
            comeBack();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && !escapeButton())
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!clickedButton())
            event->ignore();
    }
    void done(int result) override
    {
        answered = true;
        QMessageBox::done(result);
    }

private:
    // Back in view, normal size, on top and with the keyboard, once the window manager is done.
    void comeBack()
    {
        QTimer::singleShot(0, this, [this] {
            if (!waiting || answered)
                return;
            if ((windowState() & ~Qt::WindowActive) != Qt::WindowNoState)
                setWindowState(Qt::WindowNoState);
            show();
            raise();
            activateWindow();
        });
    }

    bool waiting = false;  // exec runs: the box is up or should be
    bool answered = false; // closed by a button, Esc or the program
};

} // namespace

namespace MsgBox {

void ok(const QString& text)
{
    Box box(text, Program::Title);
    QPushButton* okButton = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(okButton);
    box.run();
}

int yesNo(const QString& text, const QString& caption)
{
    Box box(text, caption);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.run();
    // Only a deliberate Yes quits: a box closed any other way answers No.
    return box.clickedButton() == yes ? Yes : No;
}

} // namespace MsgBox
