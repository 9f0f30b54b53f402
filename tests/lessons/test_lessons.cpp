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
#include "frmorkest6f6.h"
#include "frmorkest6f7.h"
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
        const char* rows[][5] = {
            {"Een woordje uitleg over de OVERIGE INSTRUMENTEN :", "51", "cmdLijst", "&Verder"},
            {"Een woordje uitleg over de DIRIGENT:", "53", "cmdEinde", "&Verder"},
            {"Nog wat meer uitleg over de DIRIGENT:", "54", "cmdEinde", "&Verder"},
            {"Een woordje uitleg over de PARTITUUR :", "55", "cmdEinde", "&Verder"},
            {"Een woordje uitleg over het STEMMEN :", "56", "cmdEinde", "&Sluiten"},
            {"Een woordje uitleg over het STEMMEN :", "57", "cmdEinde", "&Verder"},
            {"Een woordje uitleg over het STEMMEN :", "58", "cmdEinde", "&Sluiten"},
            {"Een woordje uitleg over de MENSELIJKE STEM :", "65", "cmdLijst", "&Verder"},
            {"Een woordje uitleg over de MENSELIJKE STEM : ADEM", "66", "cmdLijst", "&Verder"},
            {"Een woordje uitleg over de MENSELIJKE STEM : STEMBANDEN", "67", "cmdLijst", "&Verder"},
            {"Een beetje uitleg over de MENSELIJKE STEM : STEMREGISTERS", "68", "cmdLijst", "&Verder"},
            {"Een beetje uitleg over de MENSELIJKE STEM : STEMSOORTEN", "69", "cmdLijst", "&Verder"},
            {"Een woordje uitleg over de MENSELIJKE STEM : RESONANTIE", "70", "cmdLijst", "&Verder"},
            {"Een woordje uitleg over de MENSELIJKE STEM : ARTICULATIE", "71", "cmdLijst", "&Sluiten"},
        };
        for (int i = 0; i < int(std::size(rows)); ++i)
            QTest::newRow(Pages[i].type) << i << QString::fromLatin1(rows[i][0]) << QString::fromLatin1(rows[i][1])
                                         << QString::fromLatin1(rows[i][2]) << QString::fromLatin1(rows[i][3]);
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

        // Alt+V or Alt+S moves on: this page goes, exactly one other screen comes.
        alt(fresh, leave == QLatin1String("&Verder") ? Qt::Key_V : Qt::Key_S);
        QTRY_COMPARE(fresh.state(), Form::State::Unloaded);
        QCOMPARE(LessonRun::visibleScreens().size(), 1);
        QVERIFY(LessonRun::visibleScreens().first() != QLatin1String(p.type));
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

    // The way into the metronome toggles the background: off when it plays, on when it
    // had stopped; "Sluiten" on the tuning fork stops the tone and toggles it back.
    void listeningScreensToggleTheBackground_data()
    {
        QTest::addColumn<bool>("playingBefore");
        QTest::newRow("background playing") << true;
        QTest::newRow("background already stopped") << false;
    }

    void listeningScreensToggleTheBackground()
    {
        QFETCH(bool, playingBefore);
        if (!playingBefore)
            background().stop();
        auto& page4 = Go::createAndShow<frmOrkest6e4>();
        QTest::mouseClick(page4.Image1, Qt::LeftButton, {}, QPoint(5, 5)); // any place of the picture
        auto* metronome = qobject_cast<frmOrkest6e5*>(start().eenForm.data());
        QVERIFY(metronome);
        QCOMPARE(background().playState(), playingBefore ? MediaPlayer::Stopped : MediaPlayer::Playing);

        QTest::mouseClick(metronome->lbl40, Qt::LeftButton);
        QCOMPARE(effect().playState(), MediaPlayer::Playing);
        metronome->cmdEinde->click();
        auto* fork = qobject_cast<frmOrkest6e6*>(start().eenForm.data());
        QVERIFY(fork);
        QVERIFY(effect().playState() != MediaPlayer::Playing); // Verder silenced the metronome
        QCOMPARE(background().playState(), playingBefore ? MediaPlayer::Stopped : MediaPlayer::Playing);

        QTest::mouseClick(fork->lblA, Qt::LeftButton);
        QCOMPARE(effect().playState(), MediaPlayer::Playing);
        fork->cmdEinde->click();
        QVERIFY(effect().playState() != MediaPlayer::Playing);
        QVERIFY(qobject_cast<frmOrkest6e4*>(start().eenForm.data()));
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest6e4")});
        QCOMPARE(background().playState(), playingBefore ? MediaPlayer::Playing : MediaPlayer::Stopped);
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
