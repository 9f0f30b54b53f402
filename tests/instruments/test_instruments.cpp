// Chapter 7, other instruments, in-process: the gallery, the description and the listening
// screen over all ten instruments, the order of each handler's steps as the child would
// notice it (screens coming and going, buttons appearing, sound starting), the background
// toggle, and what missing or damaged content does.

#include "boxes.h"
#include "frmorkest5.h"
#include "frmorkest6d.h"
#include "frmorkest7d.h"
#include "frmorkest8d.h"
#include "frmorkest9d.h"
#include "lessonrun.h"
#include "mediaplayer.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtTest>

#include <optional>

using sound::MediaPlayer;

namespace {

MediaPlayer& background() { return start().MediaPlayer1->player(); }
MediaPlayer& effect() { return start().MediaPlayer2->player(); }

QString stateWord(const MediaPlayer& p)
{
    switch (p.playState()) {
    case MediaPlayer::Playing: return QStringLiteral("playing");
    case MediaPlayer::Stopped: return QStringLiteral("stopped");
    default: return QStringLiteral("closed");
    }
}

// "cancan.mid playing", or "none" while the player has no file.
QString player(const MediaPlayer& p)
{
    const QString file = QFileInfo(p.fileName()).fileName();
    return file.isEmpty() ? QStringLiteral("none") : file + QLatin1Char(' ') + stateWord(p);
}

QString reg(Ctl<TextBox>& r)
{
    return r->text().isEmpty() ? QStringLiteral("-") : r->text();
}

// The screens coming and going and the named controls being switched, in the order they
// happen, each with what `state` says at that moment.
class Steps : public QObject {
public:
    Steps(QStringList watched, std::function<QString()> state) : watched(std::move(watched)), state(std::move(state))
    {
        qApp->installEventFilter(this);
        connect(&ViewChanges::instance(), &ViewChanges::shown, this, [this](Form* s) { note(s, "shown"); });
        connect(&ViewChanges::instance(), &ViewChanges::left, this, [this](Form* s) { note(s, "hidden"); });
    }
    ~Steps() override { qApp->removeEventFilter(this); }

    QStringList log;

protected:
    void note(Form* screen, const char* what)
    {
        const QString name = QString::fromLatin1(screen->metaObject()->className());
        if (watched.contains(name))
            log << name + QLatin1Char(' ') + QLatin1String(what) + QStringLiteral(" | ") + state();
    }

    // A control by screen and name while its screen is in view.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType() || static_cast<QWidget*>(o)->isWindow())
            return false;
        auto* w = static_cast<QWidget*>(o);
        QString what;
        if (e->type() == QEvent::Show)
            what = QStringLiteral("shown");
        else if (e->type() == QEvent::Hide)
            what = QStringLiteral("hidden");
        else if (e->type() == QEvent::EnabledChange)
            what = w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
        else
            return false;
        if (!w->window()->isVisible())
            return false;
        const QString name = w->window()->objectName() + QLatin1Char('.') + w->objectName();
        if (watched.contains(name))
            log << name + QLatin1Char(' ') + what + QStringLiteral(" | ") + state();
        return false;
    }

private:
    QStringList watched;
    std::function<QString()> state;
};

// A content file put out of reach or spoiled for one case, and put back afterwards.
class Spoiled {
public:
    enum How {
        Missing,
        Truncated, // its first bytes are right, the rest is gone
        Garbage,   // not a picture or sound at all
    };

    Spoiled(const QString& path, How how) : path(path), saved(path + QStringLiteral(".saved"))
    {
        QFile::remove(saved);
        QVERIFY(QFile::rename(path, saved));
        if (how == Missing)
            return;
        QFile from(saved), to(path);
        QVERIFY(from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly));
        to.write(how == Truncated ? from.read(from.size() / 3) : QByteArray("this is no picture and no sound\r\n"));
    }
    ~Spoiled()
    {
        QFile::remove(path);
        QFile::rename(saved, path);
    }

private:
    QString path, saved;
};

frmOrkest7d& gallery()
{
    return Go::createAndShow<frmOrkest7d>();
}

// A click on picture N of the gallery in view, at its middle.
void pick(frmOrkest7d& g, int n)
{
    auto* pic = static_cast<Image*>(g.control(QStringLiteral("pic%1").arg(n)));
    QTest::mouseClick(pic, Qt::LeftButton, {}, pic->rect().center());
}

// Gallery, instrument N, its description, "Verder": the listening screen.
frmOrkest9d& listenTo(int n)
{
    pick(gallery(), n);
    static_cast<frmOrkest8d*>(start().eenForm.data())->cmdEinde->click();
    return *static_cast<frmOrkest9d*>(start().eenForm.data());
}

QString pictureSize(const Image* image)
{
    if (image->picture().isNull())
        return QStringLiteral("none");
    const QSize s = image->picture().naturalSize();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

} // namespace

class TestInstruments : public QObject {
    Q_OBJECT

private slots:
    void init() { LessonRun::restart(); }
    void cleanupTestCase() { Screens::destroyAll(); }

    // --- each instrument, all the way ----------------------------------------------------

    void instrument_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QString>("galleryPicture");
        QTest::addColumn<QString>("nameLabel");
        const struct {
            const char* name;
            const char* opening;
            const char* picture;
            const char* sound;
            const char* galleryPicture;
            const char* nameLabel;
        } rows[] = {
            {"carillon", "Het carillon (ook 'beiaard' genoemd) is een mechanisch klokkenspel.", "carillon.gif", "carillon.mp3",
             "carillon2.gif", "Label1"},
            {"pianola", "In de 19de en het begin van de 20ste eeuw werden verschillende soorten automatische piano's",
             "pianola.gif", "pianola.mid", "pianola2.gif", "Label6"},
            {"draaiorgel", "Het draaiorgel is een mechanisch orgel.", "draaiorgel.gif", "draaiorgel.mp3",
             "draaiorgel2.gif", "Label3"},
            {"speeldoos", "De speeldoos is aan het einde van de 18de eeuw ontstaan in Zwitserland.", "speeldoos.gif",
             "speeldoos.mid", "speeldoos2.gif", "Label7"},
            {"draailier", "Van een aantal traditionele instrumenten bestaan er al heel lang mechanische varianten.",
             "draailier.gif", "draailier.mp3", "draailier2.gif", "Label5"},
            {"orchestrion",
             "Meer ingewikkelde vormen van automatische instrumenten waren 'installaties' waarin meerdere instrumenten zaten",
             "orchestrion.gif", "orchestrion.mp3", "orchestrion2.gif", "lblOrkest"},
            {"synthesizer",
             "De synthesizer (ook 'keyboards' genoemd) is een elektronisch instrument, dat er uitziet als een orgel.",
             "synthesizer.gif", "synthesizer.mp3", "synthesizer.WMF", "Label4"},
            {"elektrische gitaar", "De elektrische gitaar (+/- 1 meter lang) gebruikt elektronica.", "elekgitaar.gif",
             "elekgitaar.mp3", "elekgitaar.WMF", "Label8"},
            {"basgitaar", "De elektrische basgitaar (+/- 1,1 meter lang) gebruikt elektronica om het geluid te versterken.",
             "basgitaar.gif", "basgitaar.mp3", "basgitaar.WMF", "Label9"},
            {"vibrafoon", "Er zijn nog een aantal instrumenten, die elektrische varianten van traditionele",
             "vibrafoon.gif", "vibrafoon.mp3", "vibrafoon2.gif", "Label10"},
        };
        for (int i = 0; i < 10; ++i)
            QTest::newRow(rows[i].name) << i + 1 << QString::fromUtf8(rows[i].opening)
                                        << QString::fromLatin1(rows[i].picture) << QString::fromLatin1(rows[i].sound)
                                        << (i + 1 == 6) << QString::fromLatin1(rows[i].galleryPicture)
                                        << QString::fromLatin1(rows[i].nameLabel);
    }

    // Which file goes where: picture N of the gallery shows instrument N under its red name,
    // and opens the description N ("10" is never taken for "1"), whose "Verder" shows the
    // listening picture of the same instrument at its own size, plays its sound, and offers
    // the inside view for the orchestrion alone. One screen in view at every step.
    void instrument()
    {
        QFETCH(int, n);
        QFETCH(QString, opening);
        QFETCH(QString, picture);
        QFETCH(QString, sound);
        QFETCH(bool, inside);
        QFETCH(QString, galleryPicture);
        QFETCH(QString, nameLabel);
        frmOrkest7d& g = gallery();
        const Picture shownInGallery = static_cast<Image*>(g.control(QStringLiteral("pic%1").arg(n)))->picture();
        const Picture galleryFile = Picture::load(LessonRun::pictures(QStringLiteral("Beeld2/") + galleryPicture));
        QCOMPARE(shownInGallery.description(), galleryFile.description());
        QVERIFY(!shownInGallery.description().isEmpty());
        QCOMPARE(shownInGallery.naturalSize(), galleryFile.naturalSize());
        QCOMPARE(g.control(nameLabel)->property("Caption").toString(), QString::fromUtf8(QTest::currentDataTag()));
        pick(g, n);
        auto* description = qobject_cast<frmOrkest8d*>(start().eenForm.data());
        QVERIFY(description);
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest8d")});
        QCOMPARE(start().txtOrkest1->text(), QString::number(n));
        const QString text = description->txtInfo->text();
        QVERIFY2(text.startsWith(opening), qPrintable(text.left(120)));
        QCOMPARE(text, description->control(QStringLiteral("txt%1").arg(n))->property("Text").toString());
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));

        description->cmdEinde->click();
        auto* listening = qobject_cast<frmOrkest9d*>(start().eenForm.data());
        QVERIFY(listening);
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest9d")});
        QCOMPARE(start().txtOrkest2->text(), QString::number(n));
        const QString file = LessonRun::pictures(QStringLiteral("Beeld3/") + picture);
        const QSize own = QImageReader(file).size();
        Image* shown = listening->imgInstrument;
        QCOMPARE(shown->picture().naturalSize(), own);
        QCOMPARE(shown->size(), own); // not stretched: the control takes the picture's size
        QCOMPARE(shown->pos(), QPoint(360 / 15, 1320 / 15));
        QCOMPARE(shown->description(), Picture::load(file).description());
        QCOMPARE(effect().fileName(), QDir::currentPath() + QStringLiteral("/Geluid2/") + sound);
        QCOMPARE(effect().playState(), MediaPlayer::Playing);
        for (QWidget* offer : {static_cast<QWidget*>(listening->Command1), static_cast<QWidget*>(listening->Label3)}) {
            QCOMPARE(offer->isVisible(), inside);
            QCOMPARE(offer->isEnabled(), inside);
        }
    }

    // --- the order of the steps -----------------------------------------------------------

    // "Verder" on the overview page: the gallery loads its ten pictures before it is shown,
    // then the page goes.
    void overviewLeadsToTheGallery()
    {
        auto& overview = Go::createAndShow<frmOrkest6d>();
        Steps steps({QStringLiteral("frmOrkest7d"), QStringLiteral("frmOrkest6d")}, [] {
            auto* g = qobject_cast<frmOrkest7d*>(start().eenForm.data());
            int loaded = 0;
            for (int n = 1; g && n <= 10; ++n)
                loaded += !static_cast<Image*>(g->control(QStringLiteral("pic%1").arg(n)))->picture().isNull();
            return QStringLiteral("%1 pictures").arg(loaded);
        });
        overview.cmdEinde->click();
        QCOMPARE(steps.log, (QStringList{QStringLiteral("frmOrkest7d shown | 10 pictures"),
                                         QStringLiteral("frmOrkest6d hidden | 10 pictures")}));
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest7d")});
    }

    // A pick: the register is written before the description is shown, the reading field is
    // filled after, then the gallery goes.
    void pickShowsThenFills()
    {
        auto& g = gallery();
        start().txtOrkest1->setText(QStringLiteral("3"));
        Steps steps({QStringLiteral("frmOrkest8d"), QStringLiteral("frmOrkest7d")}, [] {
            auto* d = qobject_cast<frmOrkest8d*>(start().eenForm.data());
            const QString info = d ? d->txtInfo->text().section(QLatin1Char(' '), 0, 1) : QString();
            return QStringLiteral("o1 %1, info '%2'").arg(reg(start().txtOrkest1), info);
        });
        pick(g, 10);
        QCOMPARE(steps.log, (QStringList{QStringLiteral("frmOrkest8d shown | o1 10, info ''"),
                                         QStringLiteral("frmOrkest7d hidden | o1 10, info 'Er zijn'")}));
    }

    // "Verder" on the description: the background silenced first, the listening screen in
    // view before txtOrkest2 is written, the sound given before the picture, for the
    // orchestrion its button and label made available and then shown, the sound started,
    // the description gone. A background that had stopped stays stopped.
    void descriptionLeadsOn_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("playingBefore");
        QTest::addColumn<QStringList>("expected");
        // What the child notices at each step: the background, the effect, the registers and
        // the size of the listening picture.
        const auto rows = [](const char* bg, const char* sound, const char* size, const char* n) {
            const auto line = [&](const QString& what, const QString& fx, const char* o2, const char* img) {
                return QStringLiteral("%1 | bg radetsky.mid %2, fx %3, o1 %4, o2 %5, img %6")
                    .arg(what, QLatin1String(bg), fx, QLatin1String(n), QLatin1String(o2), QLatin1String(img));
            };
            const QString loaded = QLatin1String(sound) + QStringLiteral(" stopped");
            QStringList want{line(QStringLiteral("frmOrkest9d shown"), QStringLiteral("none"), "3", "none")};
            if (QLatin1String(n) == QLatin1String("6"))
                for (const char* step : {"Command1 enabled", "Command1 shown", "Label3 enabled", "Label3 shown"})
                    want << line(QStringLiteral("frmOrkest9d.") + QLatin1String(step), loaded, n, size);
            want << line(QStringLiteral("frmOrkest8d hidden"), QLatin1String(sound) + QStringLiteral(" playing"), n, size);
            return want;
        };
        QTest::newRow("orchestrion, background playing")
            << 6 << "1" << true << rows("stopped", "orchestrion.mp3", "380x282", "6");
        QTest::newRow("orchestrion, background already stopped")
            << 6 << "1" << false << rows("stopped", "orchestrion.mp3", "380x282", "6");
        QTest::newRow("vibraphone, background playing")
            << 10 << "1" << true << rows("stopped", "vibrafoon.mp3", "480x282", "10");
        QTest::newRow("vibraphone, music set off")
            << 10 << "2" << false << rows("stopped", "vibrafoon.mp3", "480x282", "10");
    }

    void descriptionLeadsOn()
    {
        QFETCH(int, n);
        QFETCH(QString, setting);
        QFETCH(bool, playingBefore);
        QFETCH(QStringList, expected);
        start().txtMuziek->setText(setting);
        if (!playingBefore)
            background().stop();
        pick(gallery(), n);
        auto* description = static_cast<frmOrkest8d*>(start().eenForm.data());
        start().txtOrkest2->setText(QStringLiteral("3")); // left from an earlier visit
        Steps steps({QStringLiteral("frmOrkest9d"), QStringLiteral("frmOrkest9d.Command1"),
                     QStringLiteral("frmOrkest9d.Label3"), QStringLiteral("frmOrkest8d")},
                    [] {
                        auto* l = qobject_cast<frmOrkest9d*>(start().eenForm.data());
                        return QStringLiteral("bg %1, fx %2, o1 %3, o2 %4, img %5")
                            .arg(player(background()), player(effect()), reg(start().txtOrkest1),
                                 reg(start().txtOrkest2), l ? pictureSize(l->imgInstrument) : QStringLiteral("?"));
                    });
        description->cmdEinde->click();
        QCOMPARE(steps.log, expected);
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest9d")});
    }

    // "binnenzijde": the picture makes way for the inside photo at the same corner, the
    // button and its label go, one after another; the sound goes on.
    void insideView()
    {
        frmOrkest9d& listening = listenTo(6);
        Steps steps({QStringLiteral("frmOrkest9d.imgInstrument"), QStringLiteral("frmOrkest9d.imgPiano2"),
                     QStringLiteral("frmOrkest9d.Command1"), QStringLiteral("frmOrkest9d.Label3")},
                    [] { return player(effect()); });
        listening.Command1->click();
        const QString playing = QStringLiteral(" | orchestrion.mp3 playing");
        QStringList want;
        for (const char* step : {"imgInstrument disabled", "imgInstrument hidden", "imgPiano2 enabled", "imgPiano2 shown",
                                 "Command1 disabled", "Command1 hidden", "Label3 disabled", "Label3 hidden"})
            want << QStringLiteral("frmOrkest9d.") + QLatin1String(step) + playing;
        QCOMPARE(steps.log, want);
        QCOMPARE(listening.imgPiano2->geometry(), QRect(24, 88, 400, 400));
        QCOMPARE(listening.imgPiano2->size(), listening.imgPiano2->picture().naturalSize());
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest9d")});
    }

    // "MUZIEK" starts the same sound again from its beginning, also while it still sounds.
    void muziekRestarts()
    {
        frmOrkest9d& listening = listenTo(8);
        QTRY_VERIFY_WITH_TIMEOUT(effect().firstSoundNs() != 0, 3000);
        const auto first = effect().firstSoundNs();
        QCOMPARE(effect().playState(), MediaPlayer::Playing);
        listening.cmdMediaPlayer->click();
        QCOMPARE(player(effect()), QStringLiteral("elekgitaar.mp3 playing"));
        QTRY_VERIFY_WITH_TIMEOUT(effect().firstSoundNs() > first, 3000);
    }

    // "Sluiten" on the listening screen silences the instrument at once, brings a new
    // gallery, then brings back the background the way in silenced.
    void listeningCloses_data()
    {
        QTest::addColumn<bool>("playingBefore");
        QTest::addColumn<QString>("after");
        QTest::newRow("background playing") << true << "playing";
        QTest::newRow("background already stopped") << false << "stopped";
    }

    void listeningCloses()
    {
        QFETCH(bool, playingBefore);
        QFETCH(QString, after);
        if (!playingBefore)
            background().stop();
        frmOrkest9d& listening = listenTo(1);
        QCOMPARE(stateWord(background()), QStringLiteral("stopped"));
        Steps steps({QStringLiteral("frmOrkest7d"), QStringLiteral("frmOrkest9d")}, [] {
            return QStringLiteral("bg %1, fx %2, o1 %3, o2 %4")
                .arg(stateWord(background()), player(effect()), reg(start().txtOrkest1), reg(start().txtOrkest2));
        });
        listening.cmdEinde->click();
        QCOMPARE(steps.log, (QStringList{
                                QStringLiteral("frmOrkest7d shown | bg stopped, fx carillon.mp3 stopped, o1 1, o2 1"),
                                QStringLiteral("frmOrkest9d hidden | bg %1, fx carillon.mp3 stopped, o1 1, o2 1").arg(after),
                            }));
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest7d")});
    }

    // Closing the gallery: the cancan is loaded and toggled before the new menu is shown.
    void galleryCloses_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("cancan");
        QTest::newRow("music on") << "1" << "playing";
        QTest::newRow("music off") << "2" << "stopped";
    }

    void galleryCloses()
    {
        QFETCH(QString, setting);
        QFETCH(QString, cancan);
        start().txtMuziek->setText(setting);
        auto& g = gallery();
        Steps steps({QStringLiteral("frmOrkest5"), QStringLiteral("frmOrkest7d")},
                    [] { return player(background()); });
        g.cmdEinde->click();
        QCOMPARE(steps.log, (QStringList{QStringLiteral("frmOrkest5 shown | cancan.mid ") + cancan,
                                         QStringLiteral("frmOrkest7d hidden | cancan.mid ") + cancan}));
        QVERIFY(qobject_cast<frmOrkest5*>(start().eenForm.data()));
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest5")});
        QCOMPARE(background().fileName(), QDir::currentPath() + QStringLiteral("/Geluid/cancan.mid"));
    }

    // The whole chapter leaves the registers with the last pick; a new visit shows the
    // newly picked instrument, never the one before.
    void registersAfterEachStep()
    {
        auto& overview = Go::createAndShow<frmOrkest6d>();
        overview.cmdEinde->click();
        QCOMPARE(reg(start().txtOrkest1) + reg(start().txtOrkest2), QStringLiteral("--"));
        pick(*static_cast<frmOrkest7d*>(start().eenForm.data()), 1);
        QCOMPARE(reg(start().txtOrkest1) + reg(start().txtOrkest2), QStringLiteral("1-"));
        static_cast<frmOrkest8d*>(start().eenForm.data())->cmdEinde->click();
        QCOMPARE(reg(start().txtOrkest1) + reg(start().txtOrkest2), QStringLiteral("11"));
        static_cast<frmOrkest9d*>(start().eenForm.data())->cmdEinde->click();
        pick(*static_cast<frmOrkest7d*>(start().eenForm.data()), 10);
        QCOMPARE(reg(start().txtOrkest1) + reg(start().txtOrkest2), QStringLiteral("101"));
        QVERIFY(static_cast<frmOrkest8d*>(start().eenForm.data())->txtInfo->text().startsWith(QStringLiteral("Er zijn")));
        static_cast<frmOrkest8d*>(start().eenForm.data())->cmdEinde->click();
        QCOMPARE(reg(start().txtOrkest1) + reg(start().txtOrkest2), QStringLiteral("1010"));
        static_cast<frmOrkest9d*>(start().eenForm.data())->cmdEinde->click();
        static_cast<frmOrkest7d*>(start().eenForm.data())->cmdEinde->click();
        QCOMPARE(reg(start().txtOrkest1) + reg(start().txtOrkest2), QStringLiteral("1010"));
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest5")});
    }

    // --- what else the screens do ---------------------------------------------------------

    // Only the pictures react: a click on a name, the heading or the banner changes nothing.
    void onlyPicturesPick()
    {
        auto& g = gallery();
        for (QObject* c : {g.Label1.get(), g.Label6.get(), g.Label3.get(), g.Label7.get(), g.Label5.get(),
                           g.lblOrkest.get(), g.Label4.get(), g.Label8.get(), g.Label9.get(), g.Label10.get(),
                           g.Label2.get(), g.lblReken.get()}) {
            auto* label = static_cast<Label*>(c);
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        }
        QCOMPARE(start().eenForm.data(), &g);
        QCOMPARE(start().txtOrkest1->text(), QString());
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest7d")});
    }

    // "MUZIEK AAN/UIT" on the description switches the background as the word list's
    // button does: off and on again with the music set on, never on with it set off.
    void descriptionMusicButton_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("playingBefore");
        QTest::addColumn<QString>("states");
        QTest::newRow("music on, playing") << "1" << true << "stopped playing";
        QTest::newRow("music on, finished") << "1" << false << "playing stopped";
        QTest::newRow("music off") << "2" << false << "stopped stopped";
    }

    void descriptionMusicButton()
    {
        QFETCH(QString, setting);
        QFETCH(bool, playingBefore);
        QFETCH(QString, states);
        start().txtMuziek->setText(setting);
        if (!playingBefore)
            background().stop();
        auto& description = Go::createAndShow<frmOrkest8d>();
        QStringList seen;
        for (int press = 0; press < 2; ++press) {
            description.cmdMediaPlayer->click();
            seen << stateWord(background());
        }
        QCOMPARE(seen.join(QLatin1Char(' ')), states);
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest8d")});
    }

    // --- missing and damaged content ------------------------------------------------------

    // A gallery or listening picture that cannot be read ends the run with the box naming
    // the file, whichever way the screen is reached.
    void pictureFailureEndsTheRun_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("road"); // 0 overview → gallery, 1 listening → gallery, 2 description → listening
        QTest::addColumn<QString>("later"); // also missing, later in the gallery's order: never named
        QTest::newRow("gallery drawing missing")
            << "Beeld2/elekgitaar.WMF" << int(Spoiled::Missing) << 0 << "Beeld2/vibrafoon2.gif";
        QTest::newRow("gallery picture damaged") << "Beeld2/vibrafoon2.gif" << int(Spoiled::Truncated) << 1 << "";
        QTest::newRow("gallery drawing damaged")
            << "Beeld2/synthesizer.WMF" << int(Spoiled::Garbage) << 0 << "Beeld2/basgitaar.WMF";
        QTest::newRow("listening picture missing") << "Beeld3/vibrafoon.gif" << int(Spoiled::Missing) << 2 << "";
        QTest::newRow("orchestrion picture damaged") << "Beeld3/orchestrion.gif" << int(Spoiled::Truncated) << 2 << "";
    }

    void pictureFailureEndsTheRun()
    {
        QFETCH(QString, file);
        QFETCH(int, how);
        QFETCH(int, road);
        QFETCH(QString, later);
        // The screen whose leave button loads the spoiled picture.
        Form* from = nullptr;
        if (road == 0) {
            from = &Go::createAndShow<frmOrkest6d>();
        } else {
            pick(gallery(), file.contains(QLatin1String("orchestrion")) ? 6 : 10);
            from = start().eenForm;
            if (road == 1) {
                static_cast<frmOrkest8d*>(from)->cmdEinde->click();
                from = start().eenForm;
            }
        }
        const Spoiled spoiled(LessonRun::pictures(file), Spoiled::How(how));
        std::optional<Spoiled> alsoGone;
        if (!later.isEmpty())
            alsoGone.emplace(LessonRun::pictures(later), Spoiled::Missing);
        Steps steps({QStringLiteral("frmOrkest9d.Command1")}, [] { return QString(); });
        BoxAnswer seen;
        answerNextBox(QStringLiteral("OK"), &seen);
        static_cast<CommandButton*>(from->control(QStringLiteral("cmdEinde")))->click();
        QVERIFY2(seen.text.contains(file), qPrintable(seen.text));
        QVERIFY(later.isEmpty() || !seen.text.contains(later));
        QCOMPARE(seen.caption, Program::Title);
        QVERIFY(Program::hasEnded());
        QCOMPARE(Program::exitCode(), 1);
        QCOMPARE(steps.log, QStringList()); // nothing after the failing load ran
    }

    // A sound that is missing or damaged: silence, no message, the screens go on.
    void soundFailureIsSilent_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("how");
        QTest::newRow("orchestrion missing") << 6 << "Geluid2/orchestrion.mp3" << int(Spoiled::Missing);
        QTest::newRow("music box damaged") << 4 << "Geluid2/speeldoos.mid" << int(Spoiled::Garbage);
    }

    void soundFailureIsSilent()
    {
        QFETCH(int, n);
        QFETCH(QString, file);
        QFETCH(int, how);
        const Spoiled spoiled(QDir::current().filePath(file), Spoiled::How(how));
        frmOrkest9d& listening = listenTo(n);
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest9d")});
        QCOMPARE(listening.Command1->isVisible(), n == 6);
        listening.cmdMediaPlayer->click();
        QTest::qWait(300);
        QVERIFY(effect().playState() != MediaPlayer::Playing);
        QCOMPARE(effect().firstSoundNs(), 0);
        listening.cmdEinde->click();
        QVERIFY(!Program::hasEnded());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmOrkest7d")});
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestInstruments)
#include "test_instruments.moc"
