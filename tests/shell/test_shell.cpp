// The opening, start and goodbye screens: the start-up music, the name, the exit sequence.

#include "boxes.h"
#include "frmeinde.h"
#include "frminleiding.h"
#include "frmintro.h"
#include "frmstart.h"
#include "mediaplayer.h"
#include "muziek.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Layout::registerFonts();
            Program::setExitAction([](int) {});
        // Pictures are found beside the program, sounds in the working directory.
        QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("Beeld"));
        QFile::remove(katPath());
        QVERIFY(QFile::copy(QStringLiteral(TONIVERS_SOURCE_DIR "/content/Beeld/kat1.gif"), katPath()));
        QVERIFY(media.isValid());
        QVERIFY(QDir::setCurrent(media.path()));
        QVERIFY(QDir(media.path()).mkpath(QStringLiteral("Geluid")));
    }

    void cleanup()
    {
        Screens::destroyAll();
        Program::reset();
        QFile::remove(media.filePath(QStringLiteral("Geluid/radetsky.mid")));
        QFile::remove(media.filePath(QStringLiteral("Geluid/RADETSKY.MID")));
        QFile::remove(media.filePath(QStringLiteral("Geluid/Radetsky.mid")));
        QDir(media.filePath(QStringLiteral("Geluid"))).rmdir(QStringLiteral("radetsky.mid"));
        if (!QFile::exists(katPath()))
            QVERIFY(QFile::copy(QStringLiteral(TONIVERS_SOURCE_DIR "/content/Beeld/kat1.gif"), katPath()));
    }

    void splashTimerLoadsTheStartScreenHiddenWithMusic()
    {
        placeStartupPiece(QStringLiteral("radetsky.mid"));
        auto& intro = Screens::byName<frmIntro>();
        intro.show();
        QTRY_COMPARE_WITH_TIMEOUT(intro.state(), Form::State::Unloaded, 5000);
        QCOMPARE(start().state(), Form::State::Hidden);
        QCOMPARE(start().txtMuziek->text(), QStringLiteral("1"));
        QCOMPARE(start().MediaPlayer1->player().playState(), sound::MediaPlayer::Playing);
        QVERIFY(start().cmdUit->isShown());
        QVERIFY(!start().cmdAan->isShown());

        // The timer showed the introduction; its "Verder" shows that same start screen with
        // the focus in the name field, and the introduction goes.
        QPointer<frmInleiding> next = qobject_cast<frmInleiding*>(intro.eenForm.data());
        QVERIFY(next);
        QCOMPARE(next->state(), Form::State::Shown);
        next->cmdEinde->click();
        QCOMPARE(start().state(), Form::State::Shown);
        QCOMPARE(start().widget()->focusWidget(), static_cast<QWidget*>(start().txtNaam->lineEdit()));
        QVERIFY(!next || next->state() == Form::State::Unloaded);
    }

    // The two players as the start screen sets them: the background ten passes, 2 dB softer.
    void playerSettings_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("volume");
        QTest::newRow("background") << "MediaPlayer1" << 10 << -200;
        QTest::newRow("effects") << "MediaPlayer2" << 1 << 0;
    }

    void playerSettings()
    {
        QFETCH(QString, player);
        QFETCH(int, passes);
        QFETCH(int, volume);
        auto* control = qobject_cast<MediaPlayerControl*>(start().control(player));
        QVERIFY(control);
        QCOMPARE(control->player().playCount(), passes);
        QCOMPARE(control->player().volume(), volume);
        QVERIFY(!control->player().autoStart());
        QVERIFY(!control->player().autoRewind());
    }

    // Maximised screens with a title bar and no buttons; the start screen has an icon of its
    // own; the splash is a centred window without title bar, not in the task bar, with the
    // program's icon once it is up.
    void windowSettings()
    {
        placeStartupPiece(QStringLiteral("radetsky.mid"));
        auto& intro = Screens::byName<frmIntro>();
        intro.show();
        const Qt::WindowFlags splash = intro.widget()->windowFlags();
        QVERIFY(splash.testFlag(Qt::FramelessWindowHint));
        QCOMPARE(splash & Qt::WindowType_Mask, Qt::SplashScreen);
        QVERIFY(!splash.testFlag(Qt::WindowStaysOnTopHint)); // a failure box must be able to cover it
        QVERIFY(!intro.widget()->isMaximized());
        QTRY_COMPARE(intro.widget()->windowIcon().availableSizes().value(0), QSize(32, 32));

        start().show();
        auto& einde = Screens::byName<frmEinde>();
        einde.show();
        for (Form* screen : {static_cast<Form*>(&start()), static_cast<Form*>(&einde)}) {
            QWidget* window = screen->widget();
            QVERIFY(window->isMaximized());
            QCOMPARE(window->windowTitle(), QStringLiteral("TOONLAND - DEEL 6 - TONIVERS 2"));
            QVERIFY(window->windowFlags().testFlag(Qt::WindowTitleHint));
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        }
        QVERIFY(!start().widget()->windowIcon().isNull());
        QCOMPARE(start().widget()->windowIcon().availableSizes().value(0), QSize(32, 32));
        QVERIFY(einde.widget()->windowIcon().cacheKey() == QApplication::windowIcon().cacheKey());
        einde.unload();
    }

    void startupPieceMissingOrMisspelledGivesSilence_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("absent") << QString();
        QTest::newRow("capitals") << QStringLiteral("RADETSKY.MID");
        QTest::newRow("one capital") << QStringLiteral("Radetsky.mid");
        QTest::newRow("a folder of that name") << QStringLiteral("radetsky.mid/");
    }

    void startupPieceMissingOrMisspelledGivesSilence()
    {
        QFETCH(QString, stored);
        if (!stored.isEmpty())
            placeStartupPiece(stored);
        start().hide();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(start().MediaPlayer1->player().playState() != sound::MediaPlayer::Playing);
        QVERIFY(start().cmdUit->isShown());
        // The music buttons then only switch the register.
        start().show();
        start().cmdUit->click();
        QCOMPARE(start().txtMuziek->text(), QStringLiteral("2"));
        QVERIFY(start().cmdAan->isShown() && start().cmdAan->isEnabled());
        QVERIFY(!start().cmdUit->isShown() && !start().cmdUit->isEnabled());
        start().cmdAan->click();
        QCOMPARE(start().txtMuziek->text(), QStringLiteral("1"));
        QVERIFY(start().MediaPlayer1->player().playState() != sound::MediaPlayer::Playing);
    }

    // The toggle over the start screen's register and background player: with "1" a playing
    // piece stops and a stopped one plays; anything else in the register only stops it.
    void wisselMuziek_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        using sound::MediaPlayer;
        QTest::newRow("1, playing: stop") << "1" << MediaPlayer::Playing << MediaPlayer::Stopped;
        QTest::newRow("1, stopped: play") << "1" << MediaPlayer::Stopped << MediaPlayer::Playing;
        QTest::newRow("1, no piece: nothing") << "1" << MediaPlayer::Closed << MediaPlayer::Closed;
        QTest::newRow("2, playing: stop") << "2" << MediaPlayer::Playing << MediaPlayer::Stopped;
        QTest::newRow("2, stopped: stays") << "2" << MediaPlayer::Stopped << MediaPlayer::Stopped;
        QTest::newRow("empty, playing: stop") << "" << MediaPlayer::Playing << MediaPlayer::Stopped;
        QTest::newRow("' 1', playing: stop") << " 1" << MediaPlayer::Playing << MediaPlayer::Stopped;
    }

    void wisselMuziek()
    {
        QFETCH(QString, setting);
        QFETCH(int, before);
        QFETCH(int, after);
        if (before != sound::MediaPlayer::Closed)
            placeStartupPiece(QStringLiteral("radetsky.mid"));
        sound::MediaPlayer& background = start().MediaPlayer1->player();
        if (before == sound::MediaPlayer::Stopped)
            background.stop();
        QCOMPARE(background.playState(), before);
        start().txtMuziek->setText(setting);
        Muziek::WisselMuziek();
        QCOMPARE(background.playState(), after);
        QCOMPARE(start().txtMuziek->text(), setting);
    }

    void musicButtonsStopAndStartTheSamePiece()
    {
        placeStartupPiece(QStringLiteral("radetsky.mid"));
        start().show();
        sound::MediaPlayer& background = start().MediaPlayer1->player();
        QCOMPARE(background.playState(), sound::MediaPlayer::Playing);
        start().cmdUit->click();
        QCOMPARE(background.playState(), sound::MediaPlayer::Stopped);
        start().cmdAan->click();
        QCOMPARE(background.playState(), sound::MediaPlayer::Playing);
    }

    void goodbyeThanksTheChildByName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a name") << "Anna" << "Anna";
        QTest::newRow("empty") << "" << "vriendje";
        QTest::newRow("only spaces are no empty name") << "   " << "   ";
    }

    void goodbyeThanksTheChildByName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        placeStartupPiece(QStringLiteral("radetsky.mid"));
        start().show();
        start().txtNaam->setText(typed);
        QPointer<MediaPlayerControl> music = start().MediaPlayer1.get();
        answerNextBox(QStringLiteral("&Ja"));
        start().cmdEinde->click();

        auto& einde = Screens::byName<frmEinde>();
        QCOMPARE(einde.state(), Form::State::Shown);
        QCOMPARE(einde.txtNaam2->text(), shown);
        QCOMPARE(start().isLoaded(), false);
        QVERIFY(music.isNull()); // the players went with the start screen: silence
        QVERIFY(!Program::hasEnded());
        QTRY_VERIFY_WITH_TIMEOUT(Program::hasEnded(), 5000);
        QCOMPARE(Program::exitCode(), 0);
    }

    void answeringNoChangesNothing()
    {
        start().show();
        start().txtNaam->setText(QStringLiteral("Bram"));
        BoxAnswer seen;
        answerNextBox(QStringLiteral("&Nee"), &seen);
        start().cmdEinde->click();
        QCOMPARE(seen.caption, QStringLiteral("Spijtig - berichtje"));
        QCOMPARE(seen.text, QStringLiteral("Ben je zeker dat je wil stoppen ?"));
        QCOMPARE(start().state(), Form::State::Shown);
        QCOMPARE(start().txtNaam->text(), QStringLiteral("Bram"));
        QCOMPARE(Screens::byName<frmEinde>().state(), Form::State::Created);
    }

    void missingCatPictureEndsTheRunAtStartUp()
    {
        QVERIFY(QFile::remove(katPath()));
        auto& intro = Screens::byName<frmIntro>();
        intro.show();
        BoxAnswer seen;
        answerNextBox(QStringLiteral("OK"), &seen);
        QTRY_VERIFY_WITH_TIMEOUT(seen.seen, 5000);
        QCOMPARE(seen.caption, QStringLiteral("Toonland2"));
        QVERIFY2(seen.text.contains(QStringLiteral("Beeld/kat1.gif")), qPrintable(seen.text));
        QVERIFY(Program::hasEnded());
        QCOMPARE(Program::exitCode(), 1);
    }

private:
    static QString katPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Beeld/kat1.gif"); }

    void placeStartupPiece(const QString& name)
    {
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(media.filePath(QStringLiteral("Geluid"))).mkdir(name.chopped(1)));
            return;
        }
        QVERIFY(QFile::copy(QStringLiteral(TONIVERS_SOURCE_DIR "/content/Geluid/radetsky.mid"),
                            media.filePath(QStringLiteral("Geluid/") + name)));
    }

    QTemporaryDir media;
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
