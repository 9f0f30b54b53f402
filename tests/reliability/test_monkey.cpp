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

    // Found by the monkey: an access key that clicked a moment later let that click land after
    // the child had moved on (a question box answered, another screen opened meanwhile), and
    // two screens stood in view. It clicks at once now: the next input meets the new screen.
    void accessKeyClicksAtOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("inView");
        QTest::newRow("Alt+I, then the mouse on the menu") << int(Qt::Key_I) << "Command1" << "frmOrkest6d";
        QTest::newRow("Alt+S, answered No, then Alt+K") << int(Qt::Key_S) << "" << "frmGebruik";
    }
    void accessKeyClicksAtOnce()
    {
        QFETCH(int, key);
        QFETCH(QString, then);
        QFETCH(QString, inView);
        LessonRun::restart();
        Program::dispatch([] { start().show(); });
        QWidget* screen = start().widget();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        Drive::BoxAnswerer no(false);
        QTest::keyClick(screen->windowHandle(), Qt::Key(key), Qt::AltModifier);
        if (then.isEmpty())
            QTest::keyClick(screen->windowHandle(), Qt::Key_K, Qt::AltModifier); // " INFO &KORIVEL"
        else
            QVERIFY2(Drive::press(then), qPrintable(Drive::typesInView().join(QLatin1Char(','))));
        QTest::qWait(300);
        QCOMPARE(Drive::typesInView(), QStringList{inView});
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
