#pragma once

// Driving the program in-process as a child does: the screen in view, its controls, a
// press on a control by name, and the message boxes that come up meanwhile.

#include "form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace Drive {

// The windows of the screens in view; message boxes are not screens.
inline QList<QWidget*> screensInView()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<FormWindow*>(w))
            shown << w;
    return shown;
}

inline QStringList typesInView()
{
    QStringList types;
    for (QWidget* w : screensInView())
        types << w->objectName();
    return types;
}

// The one screen in view, or nullptr when there are none or several.
inline QWidget* screenInView()
{
    const QList<QWidget*> shown = screensInView();
    return shown.size() == 1 ? shown.front() : nullptr;
}

// A click in the middle of the named control of the screen in view. False when the screen
// has no such control in view that takes clicks.
inline bool press(const QString& name)
{
    QWidget* screen = screenInView();
    QWidget* control = screen ? screen->findChild<QWidget*>(name) : nullptr;
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
}

// Presses, one after another; the first that cannot be made is named in `failed`.
inline bool walk(const QStringList& names, QString* failed = nullptr)
{
    for (const QString& name : names) {
        if (!press(name)) {
            if (failed)
                *failed = name + QStringLiteral(" on ") + typesInView().join(QLatin1Char(','));
            return false;
        }
    }
    return true;
}

// Answers every message box as it comes up (after `afterMs`), for as long as it lives: a
// question with `yes` or "Nee", a box with OK only by OK, remembering what that one said.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(bool yes = false, int afterMs = 0) : sayYes(yes), delayMs(afterMs)
    {
        connect(&poll, &QTimer::timeout, this, &BoxAnswerer::look);
        poll.start(5);
    }

    bool sayYes;
    QStringList failures; // the texts of the OK boxes seen

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box != seen) {
            seen = box;
            up.start();
        }
        if (up.elapsed() < delayMs)
            return;
        const QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.size() == 1)
            failures << box->text();
        for (QAbstractButton* b : buttons) {
            const QString text = b->text();
            if (buttons.size() == 1 || text == (sayYes ? QStringLiteral("&Ja") : QStringLiteral("&Nee"))) {
                b->click();
                return;
            }
        }
    }

    QTimer poll;
    int delayMs;
    QPointer<QMessageBox> seen;
    QElapsedTimer up;
};

} // namespace Drive
