// One click acts once: double-clicks, quick runs of clicks and held keys on every transition of
// the lesson, and Alt with a letter in the text fields.

#include "boxes.h"
#include "drive.h"
#include "frminleiding.h"
#include "frmlijst.h"
#include "frmorkest5.h"
#include "frmorkest6e.h"
#include "lessonrun.h"
#include "mediaplayer.h"

#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QtTest>

namespace {

// The pointer as the window system reports it, at times we choose: the toolkit tells a
// double-click from two clicks by these times, as it does on a desktop.
class Pointer {
public:
    Pointer() : now(QTest::lastMouseTimestamp + 10 * QApplication::doubleClickInterval()) {}
    // Later events of QTest come after ours.
    ~Pointer() { QTest::lastMouseTimestamp = now + 10 * QApplication::doubleClickInterval(); }

    void wait(int ms) { now += ms; }

    void press(QWidget* window, QPoint at) { send(window, at, Qt::LeftButton, QEvent::MouseButtonPress); }
    void release(QWidget* window, QPoint at) { send(window, at, Qt::NoButton, QEvent::MouseButtonRelease); }
    void click(QWidget* window, QPoint at)
    {
        press(window, at);
        wait(40);
        // The window in view may hold another screen by now: it takes the release all the same.
        release(Drive::screenInView() ? Drive::screenInView() : window, at);
    }

private:
    void send(QWidget* window, QPoint at, Qt::MouseButtons state, QEvent::Type type)
    {
        QWindow* handle = window->windowHandle();
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), state, Qt::LeftButton, type, {}, int(now));
        QCoreApplication::processEvents();
    }

    qint64 now;
};

// What a swallowed click must leave alone: the music as the start screen holds it.
QString musicState()
{
    frmStart& s = start();
    return QStringLiteral("txtMuziek=%1 background=%2:%3 effect=%4")
        .arg(s.txtMuziek->text())
        .arg(s.MediaPlayer1->player().fileName().section(QLatin1Char('/'), -1))
        .arg(s.MediaPlayer1->player().playState())
        .arg(s.MediaPlayer2->player().fileName().section(QLatin1Char('/'), -1));
}

// The controls a child can click on the screen in view, by name.
QStringList clickable(QWidget* screen)
{
    QStringList names;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        const bool control = qobject_cast<CommandButton*>(w) || w->property("pressable").toBool();
        if (control && w->isVisible() && w->isEnabled() && !w->objectName().isEmpty())
            names << w->objectName();
    }
    return names;
}

// The clickable control of `screen` at `at` (window coordinates), if any.
QString clickableAt(QWidget* screen, QPoint at)
{
    for (QWidget* w = screen->childAt(at); w && w != screen; w = w->parentWidget()) {
        if (clickable(screen).contains(w->objectName()))
            return w->objectName();
    }
    return {};
}

// A run from the introduction, as the splash leaves it, along the controls named in `path`.
bool walkFromTheIntroduction(const QStringList& path)
{
    LessonRun::restart();
    Program::dispatch([] { Go::createAndShow<frmInleiding>(); });
    const bool walked = Drive::walk(path);
    // The window in view takes its final size (maximised) from the event loop.
    QTest::qWait(1);
    return walked;
}

int screensShown = 0; // screens that came into view since the test began

} // namespace

class TestInput : public QObject {
    Q_OBJECT

    LessonRun run;
    Drive::BoxAnswerer boxes{false}; // "Stoppen" is answered No: the run goes on

private slots:
    void initTestCase()
    {
        connect(&ViewChanges::instance(), &ViewChanges::shown, this, [] { ++screensShown; });
    }

    void cleanup() { LessonRun::restart(); }

    // Every transition of the lesson, found by walking from the introduction: a double-click
    // and a third quick click on the control that leads on bring exactly the one next screen,
    // even where that screen has a control of its own under the same spot, and leave the music
    // as the first click left it.
    void doubleClickOnEveryTransitionActsOnce()
    {
        QVERIFY(walkFromTheIntroduction({}));
        // Per screen type: the way there from the introduction, and what can be clicked there.
        QMap<QString, QStringList> pathTo{{QStringLiteral("frmInleiding"), {}}};
        QMap<QString, QStringList> controlsOf{{QStringLiteral("frmInleiding"), clickable(Drive::screenInView())}};
        QStringList queue{QStringLiteral("frmInleiding")};
        QStringList faults, underTheSpot;
        int transitions = 0;
        while (!queue.isEmpty()) {
            const QString from = queue.takeFirst();
            for (const QString& name : std::as_const(controlsOf[from])) {
                if (!walkFromTheIntroduction(pathTo[from]))
                    QFAIL(qPrintable(from + QStringLiteral(": the way there failed")));
                QWidget* window = Drive::screenInView();
                QWidget* control = window->findChild<QWidget*>(name);
                const QPoint at = control->mapTo(window, control->rect().center());
                const int before = screensShown;
                Pointer pointer;
                pointer.click(window, at);
                QWidget* next = Drive::screenInView();
                if (screensShown == before || !next)
                    continue; // no transition: a sound, a speed, a box answered No
                ++transitions;
                const QString to = next->objectName();
                const QString spot = clickableAt(next, at);
                if (!controlsOf.contains(to))
                    controlsOf[to] = clickable(next);
                const QString music = musicState();
                const QString step = QStringLiteral("%1.%2 -> %3").arg(from, name, to);
                if (!spot.isEmpty())
                    underTheSpot << step + QLatin1Char('.') + spot;
                // The second click of a double-click, then one more, quickly.
                for (const char* click : {"double-click", "third click"}) {
                    pointer.wait(120);
                    pointer.click(next, at);
                    if (screensShown != before + 1 || Drive::typesInView() != QStringList{to})
                        faults << step + QStringLiteral(" after the %1: %2 screen changes, in view %3")
                                             .arg(QLatin1String(click)).arg(screensShown - before)
                                             .arg(Drive::typesInView().join(QLatin1Char(',')));
                    else if (musicState() != music)
                        faults << step + QStringLiteral(" after the %1: the music went from %2 to %3")
                                             .arg(QLatin1String(click), music, musicState());
                    else
                        continue;
                    break;
                }
                if (!pathTo.contains(to)) {
                    pathTo[to] = pathTo[from] + QStringList{name};
                    queue << to;
                }
            }
        }
        qInfo("%d transitions over %d screen types; the next screen has a control under the spot in %d:\n  %s",
              transitions, int(pathTo.size()), int(underTheSpot.size()), qPrintable(underTheSpot.join(QStringLiteral("\n  "))));
        for (const QString& fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 transitions act more than once").arg(faults.size())));
        // The walk reached the lesson: all three chapters, the word list, the information.
        for (const char* type : {"frmStart", "frmOrkest6e4", "frmOrkest9d", "frmOrkest6f5b", "frmHelp", "frmInfo2", "frmGebruik"})
            QVERIFY2(pathTo.contains(QString::fromLatin1(type)), type);
        QVERIFY(underTheSpot.size() >= 5);
    }

    // A press begun before the screen came does not act on it, nor on the screen it began
    // on; what is not part of the click that moved on acts at once: a click after a pause at
    // the same spot, and a quick click elsewhere.
    void freshClicksActAtOnce()
    {
        QVERIFY(walkFromTheIntroduction({"cmdEinde"}));
        QWidget* window = Drive::screenInView();
        QCOMPARE(window->objectName(), QStringLiteral("frmStart"));
        Pointer pointer;
        const auto centre = [](const char* name) {
            QWidget* c = Drive::screenInView()->findChild<QWidget*>(QString::fromLatin1(name));
            return c->mapTo(Drive::screenInView(), c->rect().center());
        };

        // Pressed on " INFO KORIVEL", held while Alt+I opens the chapter menu, released.
        const QPoint onInfo = centre("cmdKorivel");
        pointer.press(window, onInfo);
        QTest::keyClick(window->windowHandle(), Qt::Key_I, Qt::AltModifier);
        QCOMPARE(Drive::typesInView(), QStringList{"frmOrkest5"});
        const int before = screensShown;
        pointer.wait(40);
        pointer.release(Drive::screenInView(), onInfo);
        QCOMPARE(screensShown, before);
        QCOMPARE(Drive::typesInView(), QStringList{"frmOrkest5"});

        pointer.wait(QApplication::doubleClickInterval() + 1);
        pointer.click(Drive::screenInView(), centre("cmdNiemen"));
        QCOMPARE(Drive::typesInView(), QStringList{"frmOrkest6e"});
        const QPoint verder = centre("cmdEinde");
        pointer.wait(QApplication::doubleClickInterval() + 1);
        pointer.click(Drive::screenInView(), verder);
        QCOMPARE(Drive::typesInView(), QStringList{"frmOrkest6e2"});
        pointer.wait(QApplication::doubleClickInterval() + 1);
        pointer.click(Drive::screenInView(), verder);
        QCOMPARE(Drive::typesInView(), QStringList{"frmOrkest6e3"});
        pointer.wait(100);
        pointer.click(Drive::screenInView(), centre("cmdLijst"));
        QCOMPARE(Drive::typesInView(), QStringList{"frmLijst"});
    }

    // A key held down: its first press moves on, its repeats do not act on the screen that
    // came; pressed again, it acts at once. Enter on the focused button and an access key.
    void heldKeysActOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter on Verder") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Alt+V") << int(Qt::Key_V) << int(Qt::AltModifier);
    }

    void heldKeysActOnce()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(walkFromTheIntroduction({"cmdEinde", "Command1", "cmdNiemen"}));
        QCOMPARE(Drive::typesInView(), QStringList{"frmOrkest6e"});
        const auto send = [&](QEvent::Type type, bool repeat) {
            QWindow* window = Drive::screenInView()->windowHandle();
            const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("v");
            qt_handleKeyEvent(window, type, key, Qt::KeyboardModifiers(modifiers), text, repeat);
            QCoreApplication::processEvents();
        };
        const int before = screensShown;
        send(QEvent::KeyPress, false);
        for (int i = 0; i < 10; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QCOMPARE(screensShown, before + 1);
        QCOMPARE(Drive::typesInView(), QStringList{"frmOrkest6e2"});
        send(QEvent::KeyPress, false);
        send(QEvent::KeyRelease, false);
        QCOMPARE(Drive::typesInView(), QStringList{"frmOrkest6e3"});
    }

    // Alt with a letter that no button of the screen has never types the letter; the access
    // keys still click, and plain typing still types.
    void altWithALetterNeverTypes()
    {
        QVERIFY(walkFromTheIntroduction({}));
        Program::dispatch([] { Go::returnTo<frmStart>(); });
        QLineEdit* naam = start().txtNaam->lineEdit();
        for (const Qt::Key letter : {Qt::Key_V, Qt::Key_B, Qt::Key_Q, Qt::Key_Z})
            QTest::keyClick(naam, letter, Qt::AltModifier);
        QTest::keyClicks(naam, QStringLiteral("Noor"));
        QCOMPARE(start().txtNaam->text(), QStringLiteral("Noor"));

        QVERIFY(Drive::walk({"Command1", "cmdNiemen", "cmdLijst"}));
        QCOMPARE(Drive::typesInView(), QStringList{"frmLijst"});
        auto& lijst = static_cast<frmLijst&>(*start().eenForm);
        QLineEdit* zoek = lijst.cboZoek->editField();
        zoek->setFocus();
        for (const Qt::Key letter : {Qt::Key_B, Qt::Key_K, Qt::Key_X})
            QTest::keyClick(zoek, letter, Qt::AltModifier);
        QCOMPARE(zoek->text(), QString());
        QTest::keyClick(zoek, Qt::Key_H, Qt::AltModifier); // "&HELP MIJ"
        QCOMPARE(Drive::typesInView(), QStringList{"frmHelp"});
    }
};

QTEST_MAIN(TestInput)
#include "test_input.moc"
