// Two minutes of random input over every screen the monkey reaches, from the splash screen on,
// run after run: no crash, no failure box, exactly one screen in view after every event. The
// long run with its memory figures is bench/monkey. TONIVERS_MONKEY_SECONDS and
// TONIVERS_MONKEY_SEED give another length or another sequence.

#include "frmstart.h"
#include "lessonrun.h"
#include "monkey.h"

#include <QtTest>

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomInputOverEveryScreen()
    {
        const int seconds = qEnvironmentVariableIsSet("TONIVERS_MONKEY_SECONDS")
            ? qEnvironmentVariableIntValue("TONIVERS_MONKEY_SECONDS") : 120;
        const quint32 seed = qEnvironmentVariableIsSet("TONIVERS_MONKEY_SEED")
            ? quint32(qEnvironmentVariableIntValue("TONIVERS_MONKEY_SEED")) : 19;
        Monkey monkey(seed);
        const Monkey::Figures f = monkey.run(std::numeric_limits<qint64>::max(), seconds);

        QStringList screens;
        for (auto it = f.perScreen.cbegin(); it != f.perScreen.cend(); ++it)
            screens << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("seed %u: %lld events in %d runs (%d ended with goodbye); %s", seed, f.events, f.runs, f.goodbyes,
              qPrintable(screens.join(QStringLiteral(", "))));
        QVERIFY2(f.faults.isEmpty(), qPrintable(f.faults.join(QLatin1Char('\n'))));
        // The input reached the lessons, or nothing above says much.
        QVERIFY2(f.perScreen.contains(QStringLiteral("frmOrkest5")), "the monkey never reached the chapter menu");
    }

    // Found by the monkey: an access key shows its button pressed and clicks a moment later. A
    // press that moved on meanwhile, or a question box that came up, must not let that click
    // open a second screen.
    void lateAccessKeyClickOfAScreenGoneBy_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("moved on with the mouse") << false;
        QTest::newRow("a question box came up") << true;
    }
    void lateAccessKeyClickOfAScreenGoneBy()
    {
        QFETCH(bool, question);
        LessonRun::restart();
        Program::dispatch([] { start().show(); });
        QWidget* screen = start().widget();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QTest::keyClick(screen->windowHandle(), Qt::Key_I, Qt::AltModifier); // "&Instrumenten", pressed
        if (question) {
            Drive::BoxAnswerer no(false, 300);
            QVERIFY(Drive::press(QStringLiteral("cmdEinde"))); // "&Stoppen", answered No after a while
        } else {
            QVERIFY(Drive::press(QStringLiteral("Command1"))); // "&Instrumenten" with the mouse
        }
        QTest::qWait(300);
        QCOMPARE(Drive::typesInView(), QStringList{question ? QStringLiteral("frmStart") : QStringLiteral("frmOrkest5")});
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
