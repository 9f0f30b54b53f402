// Chapter 8, our voice, in-process: the seven voice pages as rows of the page template,
// the six singers of the voice-types screen, and the sound steps into and out of the chapter
// and the voice-types screen.

#include "frmlijst.h"
#include "frmorkest5.h"
#include "frmorkest6f.h"
#include "frmorkest6f2.h"
#include "frmorkest6f3.h"
#include "frmorkest6f4.h"
#include "frmorkest6f5.h"
#include "frmorkest6f5b.h"
#include "frmorkest6f6.h"
#include "frmorkest6f7.h"
#include "lessonrun.h"
#include "mediaplayer.h"

#include <QPlainTextEdit>
#include <QtTest>

using sound::MediaPlayer;

namespace {

MediaPlayer& background() { return start().MediaPlayer1->player(); }
MediaPlayer& effect() { return start().MediaPlayer2->player(); }

QString media(const QString& relative) { return QDir::currentPath() + QLatin1Char('/') + relative; }

const Page Pages[] = {
    page<frmOrkest6f>("frmOrkest6f"),   page<frmOrkest6f2>("frmOrkest6f2"), page<frmOrkest6f3>("frmOrkest6f3"),
    page<frmOrkest6f4>("frmOrkest6f4"), page<frmOrkest6f5>("frmOrkest6f5"), page<frmOrkest6f6>("frmOrkest6f6"),
    page<frmOrkest6f7>("frmOrkest6f7"),
};

QRect geometryOf(Form& screen, const char* control)
{
    return static_cast<QWidget*>(screen.control(QString::fromLatin1(control)))->geometry();
}

// What the players were doing when the next screen came into view and when the old one left.
struct StepOrder : QObject {
    QString backgroundAtShown, backgroundAtLeaving;
    int backgroundStateAtShown = -1, backgroundStateAtLeaving = -1, effectStateAtShown = -1;
    StepOrder(const QString& shownType, const QString& leavingType)
    {
        const auto type = [](Form* screen) { return QLatin1String(screen->metaObject()->className()); };
        connect(&ViewChanges::instance(), &ViewChanges::shown, this, [=, this](Form* screen) {
            if (type(screen) == shownType && backgroundStateAtShown < 0) {
                backgroundAtShown = background().fileName();
                backgroundStateAtShown = background().playState();
                effectStateAtShown = effect().playState();
            }
        });
        connect(&ViewChanges::instance(), &ViewChanges::left, this, [=, this](Form* screen) {
            if (type(screen) == leavingType) {
                backgroundAtLeaving = background().fileName();
                backgroundStateAtLeaving = background().playState();
            }
        });
    }
};

// Records every message box that comes up while it lives, and closes it.
struct BoxWatch {
    BoxWatch()
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++boxes;
                box->close();
            }
        });
        poll.start(5);
    }
    QTimer poll;
    int boxes = 0;
};

} // namespace

class TestVoice : public QObject {
    Q_OBJECT

private slots:
    void init() { LessonRun::restart(); }
    void cleanupTestCase() { Screens::destroyAll(); }

    // --- the seven pages ------------------------------------------------------------------

    void pages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("headingWidth");
        QTest::addColumn<QRect>("image2");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("next");
        struct {
            const char* heading;
            int width;
            Layout::Twips image2;
            const char* code;
            const char* leave;
            const char* next;
        } rows[] = {
            {"Een woordje uitleg over de MENSELIJKE STEM :", 11175, {7080, 5160, 4455, 2895}, "65", "&Verder", "frmOrkest6f2"},
            {"Een woordje uitleg over de MENSELIJKE STEM : ADEM", 11175, {7080, 5160, 4455, 2895}, "66", "&Verder",
             "frmOrkest6f3"},
            {"Een woordje uitleg over de MENSELIJKE STEM : STEMBANDEN", 11295, {6960, 5160, 4575, 2895}, "67",
             "&Verder", "frmOrkest6f4"},
            {"Een beetje uitleg over de MENSELIJKE STEM : STEMREGISTERS", 11295, {6960, 5160, 4575, 2895}, "68",
             "&Verder", "frmOrkest6f5"},
            {"Een beetje uitleg over de MENSELIJKE STEM : STEMSOORTEN", 11295, {7080, 5160, 4455, 2895}, "69",
             "&Verder", "frmOrkest6f6"},
            {"Een woordje uitleg over de MENSELIJKE STEM : RESONANTIE", 11295, {7080, 5160, 4455, 2895}, "70",
             "&Verder", "frmOrkest6f7"},
            {"Een woordje uitleg over de MENSELIJKE STEM : ARTICULATIE", 11295, {7080, 5160, 4455, 2895}, "71",
             "&Sluiten", "frmOrkest5"},
        };
        for (int i = 0; i < int(std::size(rows)); ++i)
            QTest::newRow(Pages[i].type) << i << QString::fromLatin1(rows[i].heading) << rows[i].width
                                         << Layout::rect(rows[i].image2) << QString::fromLatin1(rows[i].code)
                                         << QString::fromLatin1(rows[i].leave) << QString::fromLatin1(rows[i].next);
    }

    // Heading and its width, the pictures' places, Enter on the fresh page opening the word
    // list with the page's code, and the leave button leading to the next screen in order.
    void pages()
    {
        QFETCH(int, index);
        QFETCH(QString, heading);
        QFETCH(int, headingWidth);
        QFETCH(QRect, image2);
        QFETCH(QString, code);
        QFETCH(QString, leave);
        QFETCH(QString, next);
        Form* shown = &Pages[index].createAndShow();
        QCOMPARE(shown->control(QStringLiteral("Label2"))->property("Caption").toString(), heading);
        QCOMPARE(geometryOf(*shown, "Label2"), Layout::rect({360, 720, headingWidth, 495}));
        QCOMPARE(geometryOf(*shown, "Image1"), Layout::rect({1920, 5160, 3255, 2895}));
        QCOMPARE(geometryOf(*shown, "Image2"), image2);
        for (const char* picture : {"Image1", "Image2"})
            QVERIFY(!static_cast<Image*>(shown->control(QString::fromLatin1(picture)))->picture().isNull());

        // Enter on a freshly shown page presses the word-list button.
        shown->widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown->widget()));
        QCOMPARE(shown->widget()->focusWidget()->objectName(), QStringLiteral("cmdLijst"));
        QTest::keyClick(shown->widget()->focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<frmLijst*>(start().eenForm.data()));
        QCOMPARE(start().txtLijst->text(), code);
        static_cast<frmLijst*>(start().eenForm.data())->cmdEinde->click();
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QString::fromLatin1(Pages[index].type)});

        shown = &Pages[index].byName(); // the fresh page of the same type
        auto* leaveButton = static_cast<CommandButton*>(shown->control(QStringLiteral("cmdEinde")));
        QCOMPARE(leaveButton->text(), leave);
        leaveButton->click();
        QCOMPARE(LessonRun::visibleScreens(), QStringList{next});
        QCOMPARE(start().eenForm->metaObject()->className(), next);
    }

    // On page 5 only the drawing leads on; the photo, the hint and the text do nothing.
    void onlyTheDrawingOpensTheVoiceTypes()
    {
        auto& page5 = Go::createAndShow<frmOrkest6f5>();
        QTest::mouseClick(page5.Image1, Qt::LeftButton);
        QTest::mouseClick(page5.Label1, Qt::LeftButton, {}, QPoint(5, 5)); // its part left of the drawing
        QTest::mouseClick(page5.Text1->textEdit()->viewport(), Qt::LeftButton);
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest6f5")});
        QCOMPARE(start().eenForm.data(), &page5);
        QTest::mouseClick(page5.Image2, Qt::LeftButton, {}, QPoint(page5.Image2->width() - 5, 5));
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest6f5b")});
    }

    // --- the voice-types screen -----------------------------------------------------------

    void voices_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("right"); // a man in the right column: name right-aligned, left of him
        const char* rows[][5] = {
            {"sopraan.mp3", "'Le nozze di Figaro' van W.A. Mozart", "Label3", "de sopraan"},
            {"mezzosopraan.mp3", "'Carmen' van G. Bizet", "Label4", "de mezzo-sopraan"},
            {"alt.mp3", "'La gioconda' van A. Ponchielli", "Label5", "de alt"},
            {"tenor.mp3", "'Carmen' van G. Bizet", "Label6", "de tenor"},
            {"bariton.mp3", "'Rigoletto' van G. Verdi", "Label7", "de bariton"},
            {"bas.mp3", "'Le nozze di Figaro' van W.A. Mozart", "Label8", "de bas"},
        };
        for (int m = 0; m < 6; ++m)
            QTest::newRow(rows[m][3]) << QString::number(m + 1) << QString::fromLatin1(rows[m][0])
                                      << QString::fromLatin1(rows[m][1]) << QString::fromLatin1(rows[m][2])
                                      << QString::fromLatin1(rows[m][3]) << (m >= 3);
    }

    // Each singer plays its own excerpt from the folder Geluid and names its work; the name
    // stands beside the picture, aligned towards it.
    void voices()
    {
        QFETCH(QString, number);
        QFETCH(QString, file);
        QFETCH(QString, work);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, right);
        auto& screen = Go::createAndShow<frmOrkest6f5b>();
        QCOMPARE(screen.lblStem->caption(), QStringLiteral("Je hoort nu een fragment uit :"));
        QVERIFY(screen.lblStem->isVisible());
        QCOMPARE(screen.lblStem2->caption(), QString());
        QVERIFY(screen.lblStem2->isVisible());
        start().txtStem->setText(QStringLiteral("0"));

        auto* picture = static_cast<Image*>(screen.control(QStringLiteral("pic") + number));
        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(start().txtStem->text(), number);
        QCOMPARE(effect().fileName(), media(QStringLiteral("Geluid/") + file));
        QCOMPARE(effect().playState(), MediaPlayer::Playing);
        QCOMPARE(effect().playCount(), 1);
        QCOMPARE(screen.lblStem2->caption(), work);
        QCOMPARE(screen.lblStem2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        auto* label = static_cast<Label*>(screen.control(name));
        QCOMPARE(label->caption(), caption);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, right ? Qt::AlignRight : Qt::AlignLeft);
        if (right)
            QVERIFY(label->geometry().right() < picture->geometry().left());
        else
            QVERIFY(label->geometry().left() > picture->geometry().right());
        QVERIFY(label->geometry().top() > picture->geometry().top());
        QVERIFY(label->geometry().bottom() < picture->geometry().bottom());
    }

    // A second click cuts the excerpt off and starts the new one from its beginning; the
    // same singer again starts its excerpt anew.
    void aSecondClickCutsTheFirstOff()
    {
        auto& screen = Go::createAndShow<frmOrkest6f5b>();
        QTest::mouseClick(screen.pic1, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(effect().firstSoundNs() != 0, 3000);
        const qint64 soprano = effect().firstSoundNs();

        QTest::mouseClick(screen.pic6, Qt::LeftButton);
        QCOMPARE(effect().fileName(), media(QStringLiteral("Geluid/bas.mp3")));
        QCOMPARE(effect().playState(), MediaPlayer::Playing);
        QTRY_VERIFY_WITH_TIMEOUT(effect().firstSoundNs() > soprano, 3000);
        QCOMPARE(screen.lblStem2->caption(), QStringLiteral("'Le nozze di Figaro' van W.A. Mozart"));
        const qint64 bass = effect().firstSoundNs();

        QTest::mouseClick(screen.pic6, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(effect().firstSoundNs() > bass, 3000);
        QCOMPARE(effect().playState(), MediaPlayer::Playing);
    }

    // Only the six singers play: names, photo, hint and the work lines do nothing.
    void onlyTheSingersPlay()
    {
        auto& screen = Go::createAndShow<frmOrkest6f5b>();
        for (const char* control : {"Label1", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Image1",
                                    "lblStem", "lblStem2", "Label2", "lblReken"})
            QTest::mouseClick(static_cast<QWidget*>(screen.control(QString::fromLatin1(control))), Qt::LeftButton);
        QCOMPARE(effect().fileName(), QString());
        QCOMPARE(start().txtStem->text(), QString());
        QCOMPARE(screen.lblStem2->caption(), QString());
    }

    // Sluiten on the first screen, then Tab reaches the singers in order, Space plays each.
    void singersByKeyboard()
    {
        auto& screen = Go::createAndShow<frmOrkest6f5b>();
        QWidget* window = screen.widget();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->focusWidget(), screen.cmdEinde.get());
        const char* files[] = {"sopraan.mp3", "mezzosopraan.mp3", "alt.mp3", "tenor.mp3", "bariton.mp3", "bas.mp3"};
        for (int m = 1; m <= 6; ++m) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("pic%1").arg(m));
            QTest::keyClick(window->focusWidget(), Qt::Key_Space);
            QCOMPARE(effect().fileName(), media(QStringLiteral("Geluid/") + QString::fromLatin1(files[m - 1])));
            QCOMPARE(effect().playState(), MediaPlayer::Playing);
        }
    }

    // A missing or damaged excerpt: silence, the work still named, no message, the run goes on.
    void missingOrDamagedExcerptIsSilent_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is gone
        QTest::newRow("missing soprano") << "pic1" << "sopraan.mp3" << QByteArray();
        QTest::newRow("damaged bass") << "pic6" << "bas.mp3" << QByteArray("ID3\x04\0\0\0\0\0\x7fnot a sound at all", 30);
    }

    void missingOrDamagedExcerptIsSilent()
    {
        QFETCH(QString, picture);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        const QString path = media(QStringLiteral("Geluid/") + file);
        const QString saved = path + QStringLiteral(".saved");
        QFile::remove(saved);
        QVERIFY(QFile::rename(path, saved));
        if (!content.isEmpty()) {
            QFile spoilt(path);
            QVERIFY(spoilt.open(QIODevice::WriteOnly));
            spoilt.write(content);
        }
        auto& screen = Go::createAndShow<frmOrkest6f5b>();
        QTest::mouseClick(screen.pic3, Qt::LeftButton); // an excerpt that sounds, then the spoilt one
        BoxWatch watch;
        QTest::mouseClick(static_cast<QWidget*>(screen.control(picture)), Qt::LeftButton);
        QTest::qWait(100);
        QFile::remove(path);
        QVERIFY(QFile::rename(saved, path));
        QCOMPARE(watch.boxes, 0);
        QVERIFY(!Program::hasEnded());
        QVERIFY(effect().playState() != MediaPlayer::Playing);
        QCOMPARE(screen.lblStem2->caption().isEmpty(), false);
        screen.cmdEinde->click();
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest6f5")});
    }

    // --- sound steps into and out of the chapter and the voice types ----------------------

    void soundSteps_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("playingBefore");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("piece");   // the background piece afterwards
        QTest::addColumn<int>("stateAfter");
        const struct {
            const char* step;
            const char* shown;
            const char* piece;
            int after[3]; // music on and playing, on and already stopped, off
        } steps[] = {
            {"menu: 8. Onze stem ?", "frmOrkest6f", "merrywidow.mp3",
             {MediaPlayer::Playing, MediaPlayer::Playing, MediaPlayer::Stopped}},
            {"page 5: the drawing", "frmOrkest6f5b", "radetsky.mid",
             {MediaPlayer::Stopped, MediaPlayer::Stopped, MediaPlayer::Stopped}},
            // Reached without the way in, which silenced nothing: nothing to bring back.
            {"voice types: Sluiten", "frmOrkest6f5", "radetsky.mid",
             {MediaPlayer::Playing, MediaPlayer::Stopped, MediaPlayer::Stopped}},
            {"page 7: Sluiten", "frmOrkest5", "wals2.mid",
             {MediaPlayer::Playing, MediaPlayer::Playing, MediaPlayer::Stopped}},
        };
        const struct {
            const char* name;
            const char* setting;
            bool playing;
        } befores[] = {{"music on", "1", true}, {"music on, background stopped", "1", false}, {"music off", "2", false}};
        for (const auto& s : steps)
            for (int b = 0; b < 3; ++b)
                QTest::addRow("%s, %s", s.step, befores[b].name)
                    << QString::fromLatin1(s.step) << QString::fromLatin1(befores[b].setting) << befores[b].playing
                    << QString::fromLatin1(s.shown) << QString::fromLatin1(s.piece) << s.after[b];
    }

    // The next screen comes up before the background changes; the background has its new
    // piece and state before the old screen goes. Leaving the voice types stops the excerpt
    // before the page comes back.
    void soundSteps()
    {
        QFETCH(QString, step);
        QFETCH(QString, setting);
        QFETCH(bool, playingBefore);
        QFETCH(QString, shown);
        QFETCH(QString, piece);
        QFETCH(int, stateAfter);
        start().txtMuziek->setText(setting);
        if (!playingBefore)
            background().stop();
        const QString pieceBefore = background().fileName();
        const int stateBefore = background().playState();

        Form* from = nullptr;
        std::function<void()> press;
        if (step.startsWith(QLatin1String("menu"))) {
            auto& menu = Go::createAndShow<frmOrkest5>();
            from = &menu;
            press = [&menu] { menu.Command2->click(); };
        } else if (step.startsWith(QLatin1String("page 5"))) {
            auto& page5 = Go::createAndShow<frmOrkest6f5>();
            from = &page5;
            press = [&page5] { QTest::mouseClick(page5.Image2, Qt::LeftButton); };
        } else if (step.startsWith(QLatin1String("voice types"))) {
            auto& voices = Go::createAndShow<frmOrkest6f5b>();
            QTest::mouseClick(voices.pic2, Qt::LeftButton);
            QCOMPARE(effect().playState(), MediaPlayer::Playing);
            from = &voices;
            press = [&voices] { voices.cmdEinde->click(); };
        } else {
            auto& page7 = Go::createAndShow<frmOrkest6f7>();
            from = &page7;
            press = [&page7] { page7.cmdEinde->click(); };
        }
        QPointer<Form> leaving = from;

        StepOrder order(shown, QString::fromLatin1(from->metaObject()->className()));
        press();

        QCOMPARE(LessonRun::visibleScreens(), QStringList{shown});
        QVERIFY(!leaving || leaving->state() == Form::State::Unloaded);
        QVERIFY(background().fileName().endsWith(QStringLiteral("/Geluid/") + piece));
        QCOMPARE(background().playState(), stateAfter);
        QVERIFY(effect().playState() != MediaPlayer::Playing);

        QCOMPARE(order.backgroundAtShown, pieceBefore);
        QCOMPARE(order.backgroundStateAtShown, stateBefore);
        QVERIFY(order.effectStateAtShown != MediaPlayer::Playing);
        QCOMPARE(order.backgroundAtLeaving, background().fileName());
        QCOMPARE(order.backgroundStateAtLeaving, stateAfter);
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestVoice)
#include "test_voice.moc"
