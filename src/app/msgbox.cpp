#include "msgbox.h"

#include "program.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A box that only its own buttons close: no close button, Esc ignored.
class Box : public QMessageBox {
public:
    Box(const QString& text, const QString& caption)
    {
        setWindowTitle(caption);
        setText(text);
        setIcon(QMessageBox::NoIcon);
        setWindowModality(Qt::ApplicationModal);
    }

    // Waits for the box to be closed; leaves the handler if the run ended meanwhile.
    void run()
    {
        // Set last: adding buttons gives a message box its standard title-bar buttons again.
        // No close button, and above every screen (the splash included), so a child always
        // sees what it asks.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
        exec();
        Program::stopIfEnded();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        raise();
        activateWindow();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!clickedButton())
            event->ignore();
    }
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
    box.run();
    return box.clickedButton() == no ? No : Yes;
}

} // namespace MsgBox
