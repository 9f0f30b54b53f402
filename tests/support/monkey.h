#pragma once

// A monkey at the keyboard and the mouse: random input on whatever screen is in view, from the
// splash screen on, run after run. Clicks land at the places of the controls in view; keys are
// the access keys of the captions in view (and any other letter with Alt), Tab, Enter, Escape,
// Space, arrows and typed text. A message box in view gets the input instead, as it would. After
// every event exactly one screen must be in view.

#include "drive.h"
#include "frmintro.h"
#include "program.h"
#include "resident.h"
#include "screens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWindow>

class Monkey : public QObject {
public:
    struct Figures {
        qint64 events = 0;
        int runs = 0;                    // starts from the splash screen
        int goodbyes = 0;                // runs that ended through the goodbye screen
        long residentAfter1000Kb = 0;    // resident memory after the first 1,000 events
        long residentMaxAfter1000Kb = 0; // the most it reached after that
        long residentEndKb = 0;
        QMap<QString, qint64> perScreen; // events sent to each type of screen
        QStringList faults;
    };

    explicit Monkey(quint32 seed) : random(seed)
    {
        Program::setExitAction([this](int code) {
            if (code != 0)
                fault(QStringLiteral("the run ended with status %1").arg(code));
            else
                ++figures.goodbyes;
            QTimer::singleShot(0, this, &Monkey::startRun); // not inside the handler that ended it
        });
    }

    // Sends events until `events` have gone or `seconds` have passed, whichever comes first.
    Figures run(qint64 events, double seconds)
    {
        limit = events;
        budgetMs = qint64(seconds * 1000);
        clock.start();
        startRun();
        for (QTimer& pump : pumps) {
            connect(&pump, &QTimer::timeout, this, &Monkey::tick);
            pump.start(0);
        }
        loop.exec();
        Screens::destroyAll();
        Program::reset();
        figures.residentEndKb = residentKb();
        return figures;
    }

private:
    void startRun()
    {
        if (finished)
            return;
        Screens::destroyAll();
        Program::reset();
        ++figures.runs;
        Program::dispatch([] { Screens::byName<frmIntro>().show(); });
    }

    // The pumps fire in every event loop, also in the one the simulated input runs and in a
    // message box's own: an event goes out only when none is being sent, or when a box that
    // one opened waits for its answer. A timer does not fire again while its own event is being
    // handled, so a second and a third pump answer boxes opened inside an event.
    void tick()
    {
        const bool boxOpen = QApplication::activeModalWidget() != nullptr;
        if (finished || (sending > 0 && !boxOpen))
            return;
        // Stops between two events, never with a box open (it would wait for an answer forever).
        if ((figures.events >= limit || clock.elapsed() > budgetMs) && !boxOpen) {
            finished = true;
            for (QTimer& pump : pumps)
                pump.stop();
            loop.quit();
            return;
        }
        if (Program::hasEnded())
            return; // between two runs
        // A child's pace at the fastest; slower on the two screens that go by themselves, so the
        // splash and the goodbye screen get a hundred events before their timers, not thousands.
        if (!boxOpen && sinceLast.isValid() && sinceLast.nsecsElapsed() < gapNs())
            return;
        ++sending;
        if (act()) {
            recent << last;
            if (recent.size() > 6)
                recent.removeFirst();
            sinceLast.start();
            ++figures.events;
            check();
        } else if (!boxOpen && !Drive::screenInView()) {
            // Stuck: a new run goes on from the splash. Said once, if the last event did not.
            if (figures.faults.isEmpty() || !figures.faults.last().startsWith(QStringLiteral("event %1:").arg(figures.events)))
                fault(QStringLiteral("no screen to send input to (%1)").arg(Drive::typesInView().join(QLatin1Char(','))));
            startRun();
        }
        --sending;
        if (figures.events == 1000)
            figures.residentAfter1000Kb = residentKb();
        else if (figures.events > 1000 && figures.events % 100 == 0)
            figures.residentMaxAfter1000Kb = std::max(figures.residentMaxAfter1000Kb, residentKb());
    }

    // Sends one event; false when there is nothing to send it to.
    bool act()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer(box);
            return true;
        }
        QWidget* screen = Drive::screenInView();
        if (!screen)
            return false;
        ++figures.perScreen[screen->objectName()];
        const int dice = random.bounded(100);
        if (dice < 45)
            click(screen);
        else if (dice < 60)
            accessKey(screen);
        else if (dice < 70)
            key(screen, Qt::Key_Tab, random.bounded(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        else if (dice < 78)
            key(screen, random.bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
        else if (dice < 83)
            key(screen, Qt::Key_Escape);
        else if (dice < 93)
            type(screen);
        else
            key(screen, Others[random.bounded(int(std::size(Others)))]);
        return true;
    }

    // A box: one of its buttons clicked, or a key. The question to stop is answered Yes about
    // one time in five (Enter takes the default, Yes), so a run lasts a while.
    void answer(QMessageBox* box)
    {
        const QList<QAbstractButton*> buttons = box->buttons();
        const int dice = random.bounded(100);
        if (dice < 70 && !buttons.isEmpty()) {
            QAbstractButton* b = buttons.size() == 1 || dice < 5 ? buttons.front() : buttons.back();
            last = QStringLiteral("click on the box's %1").arg(b->text());
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, b->mapTo(box, b->rect().center()));
        } else if (dice < 80) {
            keyOn(box, Qt::Key_Return);
        } else if (dice < 90) {
            keyOn(box, Qt::Key_Escape);
        } else {
            keyOn(box, dice < 95 ? Qt::Key_J : Qt::Key_N, Qt::AltModifier);
        }
    }

    qint64 gapNs() const
    {
        const QWidget* screen = Drive::screenInView();
        const bool goesByItself = screen
            && (screen->objectName() == QLatin1String("frmIntro") || screen->objectName() == QLatin1String("frmEinde"));
        return goesByItself ? 30'000'000 : 2'000'000;
    }

    // A click somewhere on a control of the screen in view.
    void click(QWidget* screen)
    {
        QList<QWidget*> controls;
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (w->isVisible() && !name.isEmpty() && !name.startsWith(QLatin1String("qt_"))
                && name != QLatin1String("designArea"))
                controls << w;
        }
        if (controls.isEmpty())
            return;
        QWidget* c = controls[random.bounded(int(controls.size()))];
        const QPoint inside(random.bounded(std::max(1, c->width())), random.bounded(std::max(1, c->height())));
        last = QStringLiteral("click on %1 of %2").arg(c->objectName(), screen->objectName());
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, c->mapTo(screen, inside));
    }

    // Alt with a letter: mostly one a caption in view offers, sometimes any.
    void accessKey(QWidget* screen)
    {
        QString letters;
        for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
            const qsizetype amp = b->text().indexOf(QLatin1Char('&'));
            if (b->isVisible() && amp >= 0 && amp + 1 < b->text().size())
                letters += b->text().at(amp + 1).toUpper();
        }
        const QChar letter = !letters.isEmpty() && random.bounded(4) != 0
            ? letters.at(random.bounded(int(letters.size())))
            : QChar(u'A' + random.bounded(26));
        screen->activateWindow(); // as the window manager does with the newest window
        key(screen, Qt::Key(Qt::Key_A + (letter.unicode() - u'A')), Qt::AltModifier);
    }

    void type(QWidget* screen)
    {
        static const char Keys[] = "abcdefghijklmnopqrstuvwxyz ABCXYZ0123456789.-|";
        const int n = 1 + random.bounded(6);
        last = QStringLiteral("typing on %1").arg(screen->objectName());
        // A space can press a button that moves on: typing stops with the screen it began on.
        const QPointer<QWidget> on(screen);
        for (int i = 0; i < n && on && on->isVisible(); ++i)
            QTest::keyClick(on->windowHandle(), Keys[random.bounded(int(sizeof Keys) - 1)]);
    }

    void key(QWidget* screen, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        keyOn(screen, k, modifiers);
    }

    void keyOn(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        last = QStringLiteral("key %1 (modifiers %2) on %3").arg(k, 0, 16).arg(int(modifiers), 0, 16).arg(window->objectName());
        QTest::keyClick(window->windowHandle(), k, modifiers);
    }

    void check()
    {
        if (Program::hasEnded())
            return;
        const QStringList inView = Drive::typesInView();
        if (inView.size() != 1)
            fault(QStringLiteral("%1 screens in view (%2)").arg(inView.size()).arg(inView.join(QLatin1Char(','))));
    }

    void fault(const QString& what)
    {
        if (figures.faults.size() < 50)
            figures.faults << QStringLiteral("event %1: %2, after %3").arg(figures.events).arg(what, recent.join(QStringLiteral("; ")));
    }

    static constexpr Qt::Key Others[] = {Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                         Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace};

    QRandomGenerator random;
    QElapsedTimer clock;
    QElapsedTimer sinceLast;
    QEventLoop loop;
    QTimer pumps[3];
    int sending = 0;
    qint64 limit = 0;
    qint64 budgetMs = 0;
    bool finished = false;
    QString last;
    QStringList recent; // the last few events, named in a fault
    Figures figures;
};
