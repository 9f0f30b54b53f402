// The lessons in-process: the page template over all fourteen pages, the chapter menu, and
// the conductor chapter's handlers with their sound steps, the score gallery and its files.

#include "boxes.h"
#include "frmlijst.h"
#include "frmorkest5.h"
#include "frmorkest6d.h"
#include "frmorkest6e.h"
#include "frmorkest6e10.h"
#include "frmorkest6e2.h"
#include "frmorkest6e3.h"
#include "frmorkest6e4.h"
#include "frmorkest6e5.h"
#include "frmorkest6e6.h"
#include "frmorkest6e7.h"
#include "frmorkest6f.h"
#include "frmorkest6f2.h"
#include "frmorkest6f3.h"
#include "frmorkest6f4.h"
#include "frmorkest6f5.h"
#include "frmorkest6f5b.h"
#include "frmorkest6f6.h"
#include "frmorkest6f7.h"
#include "frmorkest7d.h"
#include "frmorkest9d.h"
#include "lessonrun.h"
#include "mediaplayer.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using sound::MediaPlayer;

namespace {

const Page Pages[] = {
    page<frmOrkest6d>("frmOrkest6d"), page<frmOrkest6e>("frmOrkest6e"), page<frmOrkest6e2>("frmOrkest6e2"),
    page<frmOrkest6e3>("frmOrkest6e3"), page<frmOrkest6e4>("frmOrkest6e4"), page<frmOrkest6e5>("frmOrkest6e5"),
    page<frmOrkest6e6>("frmOrkest6e6"), page<frmOrkest6f>("frmOrkest6f"), page<frmOrkest6f2>("frmOrkest6f2"),
    page<frmOrkest6f3>("frmOrkest6f3"), page<frmOrkest6f4>("frmOrkest6f4"), page<frmOrkest6f5>("frmOrkest6f5"),
    page<frmOrkest6f6>("frmOrkest6f6"), page<frmOrkest6f7>("frmOrkest6f7"),
};

MediaPlayer& background() { return start().MediaPlayer1->player(); }
MediaPlayer& effect() { return start().MediaPlayer2->player(); }

// What txtLijst held when the word list came into view and when the page left it.
struct SideTripOrder : QObject {
    QString atListShown, atPageHidden;
    explicit SideTripOrder(const QString& page)
    {
        connect(&ViewChanges::instance(), &ViewChanges::shown, this, [this](Form* screen) {
            if (qobject_cast<frmLijst*>(screen))
                atListShown = start().txtLijst->text();
        });
        connect(&ViewChanges::instance(), &ViewChanges::left, this, [this, page](Form* screen) {
            if (QLatin1String(screen->metaObject()->className()) == page)
                atPageHidden = start().txtLijst->text();
        });
    }
};

// An access key as the child presses it, on the active screen.
void alt(Form& screen, Qt::Key key)
{
    screen.widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.widget()));
    QTest::keyClick(screen.widget(), key, Qt::AltModifier);
}

QScrollBar* scroll(Form& page)
{
    return static_cast<TextBox*>(page.control(QStringLiteral("Text1")))->textEdit()->verticalScrollBar();
}

// The first character the child sees in the body text.
int firstVisible(Form& page)
{
    QPlainTextEdit* edit = static_cast<TextBox*>(page.control(QStringLiteral("Text1")))->textEdit();
    return edit->cursorForPosition(QPoint(2, 2)).position();
}

} // namespace

class TestLessons : public QObject {
    Q_OBJECT

private slots:
    void init() { LessonRun::restart(); }
    void cleanupTestCase() { Screens::destroyAll(); }

    // --- the template, page by page -------------------------------------------------------

    void everyPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("next");
        const char* rows[][6] = {
            {"Een woordje uitleg over de OVERIGE INSTRUMENTEN :", "51", "cmdLijst", "&Verder", "frmOrkest7d"},
            {"Een woordje uitleg over de DIRIGENT:", "53", "cmdEinde", "&Verder", "frmOrkest6e2"},
            {"Nog wat meer uitleg over de DIRIGENT:", "54", "cmdEinde", "&Verder", "frmOrkest6e3"},
            {"Een woordje uitleg over de PARTITUUR :", "55", "cmdEinde", "&Verder", "frmOrkest6e4"},
            {"Een woordje uitleg over het STEMMEN :", "56", "cmdEinde", "&Sluiten", "frmOrkest5"},
            {"Een woordje uitleg over het STEMMEN :", "57", "cmdEinde", "&Verder", "frmOrkest6e6"},
            {"Een woordje uitleg over het STEMMEN :", "58", "cmdEinde", "&Sluiten", "frmOrkest6e4"},
            {"Een woordje uitleg over de MENSELIJKE STEM :", "65", "cmdLijst", "&Verder", "frmOrkest6f2"},
            {"Een woordje uitleg over de MENSELIJKE STEM : ADEM", "66", "cmdLijst", "&Verder", "frmOrkest6f3"},
            {"Een woordje uitleg over de MENSELIJKE STEM : STEMBANDEN", "67", "cmdLijst", "&Verder", "frmOrkest6f4"},
            {"Een beetje uitleg over de MENSELIJKE STEM : STEMREGISTERS", "68", "cmdLijst", "&Verder", "frmOrkest6f5"},
            {"Een beetje uitleg over de MENSELIJKE STEM : STEMSOORTEN", "69", "cmdLijst", "&Verder", "frmOrkest6f6"},
            {"Een woordje uitleg over de MENSELIJKE STEM : RESONANTIE", "70", "cmdLijst", "&Verder", "frmOrkest6f7"},
            {"Een woordje uitleg over de MENSELIJKE STEM : ARTICULATIE", "71", "cmdLijst", "&Sluiten", "frmOrkest5"},
        };
        for (int i = 0; i < int(std::size(rows)); ++i)
            QTest::newRow(Pages[i].type) << i << QString::fromLatin1(rows[i][0]) << QString::fromLatin1(rows[i][1])
                                         << QString::fromLatin1(rows[i][2]) << QString::fromLatin1(rows[i][3])
                                         << QString::fromLatin1(rows[i][4]);
    }

    // Heading, focus, the word-list side trip with its code written between the list coming
    // up and the page going, a fresh page on return and the same page the second time, and
    // the leave button's access key.
    void everyPage()
    {
        QFETCH(int, index);
        QFETCH(QString, heading);
        QFETCH(QString, code);
        QFETCH(QString, first);
        QFETCH(QString, leave);
        QFETCH(QString, next);
        const Page& p = Pages[index];
        start().txtLijst->setText(QString());
        QPointer<Form> created = &p.createAndShow();
        QCOMPARE(created->control(QStringLiteral("Label2"))->property("Caption").toString(), heading);
        QCOMPARE(created->control(QStringLiteral("cmdEinde"))->property("text").toString(), leave);
        QCOMPARE(created->widget()->focusWidget()->objectName(), first);

        scroll(*created)->setValue(scroll(*created)->maximum());
        SideTripOrder order(QString::fromLatin1(p.type));
        alt(*created, Qt::Key_W);
        QTRY_VERIFY(qobject_cast<frmLijst*>(start().eenForm.data()));
        QCOMPARE(start().txtLijst->text(), code);
        QCOMPARE(order.atListShown, QString());
        QCOMPARE(order.atPageHidden, code);

        // Back: a fresh page of the type, its text at the top and the focus as on arrival.
        static_cast<frmLijst*>(start().eenForm.data())->cmdEinde->click();
        Form& fresh = p.byName();
        QVERIFY(&fresh != created.data());
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QString::fromLatin1(p.type)});
        QCOMPARE(scroll(fresh)->value(), 0);
        QCOMPARE(fresh.widget()->focusWidget()->objectName(), first);

        // Again from the page that came back: the same page, scrolled as it was left.
        scroll(fresh)->setValue(3);
        const int seen = firstVisible(fresh);
        QVERIFY(seen > 0);
        alt(fresh, Qt::Key_W);
        QTRY_VERIFY(qobject_cast<frmLijst*>(start().eenForm.data()));
        QCOMPARE(start().txtLijst->text(), code);
        static_cast<frmLijst*>(start().eenForm.data())->cmdEinde->click();
        QCOMPARE(&p.byName(), &fresh);
        QCOMPARE(fresh.state(), Form::State::Shown);
        QCOMPARE(firstVisible(fresh), seen);

        // Alt+V or Alt+S moves on: this page goes, the page's next screen comes, a new one.
        alt(fresh, leave == QLatin1String("&Verder") ? Qt::Key_V : Qt::Key_S);
        QTRY_COMPARE(fresh.state(), Form::State::Unloaded);
        QCOMPARE(LessonRun::visibleScreens(), QStringList{next});
        QVERIFY(start().eenForm && !start().eenForm->isDefault());
        QCOMPARE(QString::fromLatin1(start().eenForm->metaObject()->className()), next);
    }

    // --- the menu and the conductor chapter's roads ---------------------------------------

    void menu_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("backgroundFile");
        QTest::addColumn<int>("backgroundState");
        QTest::newRow("1. De dirigent") << "cmdNiemen" << "1" << "frmOrkest6e" << "radetsky.mid" << MediaPlayer::Playing;
        QTest::newRow("7. Nog andere instrumenten") << "Command1" << "1" << "frmOrkest6d" << "radetsky.mid" << MediaPlayer::Playing;
        QTest::newRow("8. Onze stem ?, music on") << "Command2" << "1" << "frmOrkest6f" << "merrywidow.mp3" << MediaPlayer::Playing;
        QTest::newRow("8. Onze stem ?, music off") << "Command2" << "2" << "frmOrkest6f" << "merrywidow.mp3" << MediaPlayer::Stopped;
        QTest::newRow("Sluiten") << "cmdEinde" << "1" << "frmStart" << "radetsky.mid" << MediaPlayer::Playing;
    }

    void menu()
    {
        QFETCH(QString, button);
        QFETCH(QString, setting);
        QFETCH(QString, shown);
        QFETCH(QString, backgroundFile);
        QFETCH(int, backgroundState);
        start().show();
        start().txtNaam->setText(QStringLiteral("Lotte"));
        start().Command1->click(); // "&Instrumenten": the menu, the start screen waits hidden
        QPointer<Form> menu = start().eenForm.data();
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest5")});
        start().txtMuziek->setText(setting);
        static_cast<CommandButton*>(menu->control(button))->click();
        QCOMPARE(LessonRun::visibleScreens(), QStringList{shown});
        QVERIFY(!menu || menu->state() == Form::State::Unloaded);
        QVERIFY(background().fileName().endsWith(QStringLiteral("/Geluid/") + backgroundFile));
        QCOMPARE(background().playState(), backgroundState);
        QCOMPARE(start().txtNaam->text(), QStringLiteral("Lotte"));
    }

    // The way into a listening screen silences the background music when it plays and leaves
    // it stopped when it had stopped; the way out brings back only what the way in silenced.
    // The effect stops on the way out. The metronome's road also visits the word list, and
    // its "Verder" leads on to the tuning forks with the music still silent.
    void listeningScreensSilenceTheBackground_data()
    {
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("screen");
        for (const char* music : {"on and playing", "stopped by the word list", "passes over", "switched off"})
            for (const char* screen : {"metronome", "tuning forks", "voice types", "instrument"})
                QTest::addRow("%s, %s", music, screen) << QString::fromLatin1(music) << QString::fromLatin1(screen);
    }

    void listeningScreensSilenceTheBackground()
    {
        QFETCH(QString, music);
        QFETCH(QString, screen);
        if (music == QLatin1String("stopped by the word list")) {
            auto& list = Go::createAndShow<frmLijst>();
            list.cmdMediaPlayer->click();
            list.unload();
        } else if (music == QLatin1String("passes over")) {
            // The same end as after ten passes of the start-up piece, sooner.
            background().setFileName(QStringLiteral(TONIVERS_SOURCE_DIR "/tests/sound/fixtures/beep.mid"));
            background().setPlayCount(1);
            background().play();
            QTRY_COMPARE_WITH_TIMEOUT(background().playState(), int(MediaPlayer::Stopped), 5000);
        } else if (music == QLatin1String("switched off")) {
            start().show();
            start().cmdUit->click();
            start().hide();
        }
        const int before = background().playState();
        const QString piece = background().fileName();
        QCOMPARE(before, music == QLatin1String("on and playing") ? int(MediaPlayer::Playing) : int(MediaPlayer::Stopped));

        const auto current = [] { return start().eenForm.data(); };
        const auto press = [](Form* on, const char* name) {
            auto* w = static_cast<QWidget*>(on->control(QString::fromLatin1(name)));
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
        };
        const auto silent = [&](const char* where) {
            QVERIFY2(background().playState() != MediaPlayer::Playing, where);
            QCOMPARE(background().fileName(), piece);
        };
        if (screen == QLatin1String("metronome") || screen == QLatin1String("tuning forks")) {
            press(&Go::createAndShow<frmOrkest6e4>(), "Image1");
            QVERIFY(qobject_cast<frmOrkest6e5*>(current()));
            silent("on the metronome");
            Form* metronome = current();
            press(metronome, screen == QLatin1String("metronome") ? "lbl40" : "lbl240");
            if (screen == QLatin1String("metronome")) {
                press(metronome, "cmdLijst");
                static_cast<frmLijst*>(current())->cmdEinde->click();
                metronome = &Screens::byName<frmOrkest6e5>();
                QCOMPARE(metronome->state(), Form::State::Shown);
                silent("back from the word list");
            }
            press(metronome, "cmdEinde");
            QVERIFY(qobject_cast<frmOrkest6e6*>(current()));
            silent("on the tuning forks");
            press(current(), "lblA");
            press(current(), "cmdEinde");
            QVERIFY(qobject_cast<frmOrkest6e4*>(current()));
        } else if (screen == QLatin1String("voice types")) {
            press(&Go::createAndShow<frmOrkest6f5>(), "Image2");
            QVERIFY(qobject_cast<frmOrkest6f5b*>(current()));
            silent("on the voice types");
            press(current(), "pic4");
            press(current(), "cmdEinde");
            QVERIFY(qobject_cast<frmOrkest6f5*>(current()));
        } else {
            press(&Go::createAndShow<frmOrkest7d>(), "pic6");
            press(current(), "cmdEinde");
            QVERIFY(qobject_cast<frmOrkest9d*>(current()));
            silent("on the listening screen");
            press(current(), "cmdEinde");
            QVERIFY(qobject_cast<frmOrkest7d*>(current()));
        }
        QCOMPARE(LessonRun::visibleScreens().size(), 1);
        QVERIFY(effect().playState() != MediaPlayer::Playing);
        QCOMPARE(background().playState(), before);
        QCOMPARE(background().fileName(), piece);
    }

    // Each red number or letter runs the effect sequence with its own file; a second click
    // replaces the first.
    void effectLabels_data()
    {
        QTest::addColumn<bool>("fork");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        const char* metronome[][2] = {{"lbl40", "metronoom40.mid"}, {"lbl90", "metronoom92.mid"},
                                      {"lbl190", "metronoom192.mid"}, {"lbl240", "metronoom240.mid"}};
        for (const auto& r : metronome)
            QTest::newRow(r[0]) << false << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
        for (char letter = 'A'; letter <= 'G'; ++letter)
            QTest::newRow(qPrintable(QStringLiteral("lbl") + QChar::fromLatin1(letter)))
                << true << QStringLiteral("lbl") + QChar::fromLatin1(letter)
                << QStringLiteral("stemvork") + QChar::fromLatin1(letter).toLower() + QStringLiteral(".mid");
    }

    void effectLabels()
    {
        QFETCH(bool, fork);
        QFETCH(QString, label);
        QFETCH(QString, file);
        Form& screen = fork ? static_cast<Form&>(Go::createAndShow<frmOrkest6e6>())
                            : static_cast<Form&>(Go::createAndShow<frmOrkest6e5>());
        const QString other = fork ? QStringLiteral("lblG") : QStringLiteral("lbl240");
        QTest::mouseClick(static_cast<QWidget*>(screen.control(other)), Qt::LeftButton);
        QTest::mouseClick(static_cast<QWidget*>(screen.control(label)), Qt::LeftButton);
        QCOMPARE(effect().fileName(), QDir::currentPath() + QStringLiteral("/Geluid/") + file);
        QCOMPARE(effect().playState(), MediaPlayer::Playing);
        QCOMPARE(effect().playCount(), 1);
    }

    // --- the score gallery ----------------------------------------------------------------

    // Four screens, fourteen pictures in reading order, back to a new page 3; every visit
    // reads the files again.
    void scoreGallery()
    {
        auto& page3 = Go::createAndShow<frmOrkest6e3>();
        QTest::mouseClick(page3.Image1, Qt::LeftButton, {}, QPoint(5, 5));
        const int frames[] = {3, 4, 3, 4};
        for (int screen = 0; screen < 4; ++screen) {
            Form* gallery = start().eenForm;
            QCOMPARE(LessonRun::visibleScreens().size(), 1);
            for (int i = 1; i <= 4; ++i) {
                auto* frame = gallery->widget()->findChild<Image*>(QStringLiteral("img%1").arg(i));
                QCOMPARE(frame && frame->isShown(), i <= frames[screen]);
                if (frame && i <= frames[screen])
                    QVERIFY(!frame->picture().isNull());
            }
            static_cast<CommandButton*>(gallery->control(QStringLiteral("cmdEinde")))->click();
        }
        QVERIFY(qobject_cast<frmOrkest6e3*>(start().eenForm.data()));
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest6e3")});

        // A score replaced between two visits shows in its new form.
        const auto firstScore = [] {
            auto& gallery = Go::createAndShow<frmOrkest6e7>();
            const QImage shown = gallery.img1->grab().toImage();
            gallery.unload();
            return shown;
        };
        const QImage before = firstScore();
        const QString first = LessonRun::pictures(QStringLiteral("Beeld/partit01.gif"));
        const QString saved = first + QStringLiteral(".saved");
        QFile::remove(saved);
        QVERIFY(QFile::rename(first, saved));
        QVERIFY(QFile::copy(LessonRun::pictures(QStringLiteral("Beeld/kat1.gif")), first));
        const QImage after = firstScore();
        QVERIFY(QFile::remove(first));
        QVERIFY(QFile::rename(saved, first));
        QVERIFY(before != after);
        QCOMPARE(firstScore(), before);
    }

    void missingScoreEndsTheRun()
    {
        const QString file = LessonRun::pictures(QStringLiteral("Beeld/partit12.gif"));
        const QString saved = file + QStringLiteral(".saved");
        QFile::remove(saved);
        QVERIFY(QFile::rename(file, saved));
        BoxAnswer seen;
        answerNextBox(QStringLiteral("OK"), &seen);
        Program::dispatch([] { Go::createAndShow<frmOrkest6e10>(); });
        QVERIFY(QFile::rename(saved, file));
        QVERIFY2(seen.text.contains(QStringLiteral("Beeld/partit12.gif")), qPrintable(seen.text));
        QVERIFY(Program::hasEnded());
        QCOMPARE(Program::exitCode(), 1);
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestLessons)
#include "test_lessons.moc"
