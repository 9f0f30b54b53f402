// The word list: reading Lijst.txt, and the child's road through the word-list and help screens.

#include "boxes.h"
#include "builtin.h"
#include "frmhelp.h"
#include "frmlijst.h"
#include "mediaplayer.h"
#include "transitions.h"
#include "wordlist.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The fixture word list: file order is not alphabetical, "stem" has no meaning.
const QByteArray Fixture = "alt|de laagste vrouwenstem\r\n"
                           "bas|de laagste mannenstem\r\n"
                           "dirigent|hij leidt het orkest\r\n"
                           "metronoom|een toestel dat de maat tikt\r\n"
                           "stem|\r\n"
                           "stemvork|een vork die \xE9\xE9n toon geeft\r\n"
                           "tenor|de hoogste mannenstem\r\n";

// The right-hand side of the word list: "idle", "chosen", "revealed", or what is wrong.
QString stateOf(frmLijst& lijst)
{
    const bool prompts = lijst.lblZoek->isShown() && lijst.lblZoek2->isShown();
    const bool noPrompts = !lijst.lblZoek->isShown() && !lijst.lblZoek2->isShown();
    const bool button = lijst.cmdZoek->isShown() && lijst.cmdZoek->isEnabled();
    const bool noButton = !lijst.cmdZoek->isShown() && !lijst.cmdZoek->isEnabled();
    const bool meaning = lijst.txtZoek1->isShown();
    if (noPrompts && noButton && !meaning && lijst.txtZoek1->text().isEmpty())
        return QStringLiteral("idle");
    if (prompts && button)
        return meaning ? QStringLiteral("revealed") : QStringLiteral("chosen");
    return QStringLiteral("mixed");
}

void clickEntry(frmLijst& lijst, int row)
{
    ComboBox* zoek = lijst.cboZoek;
    zoek->list()->scrollTo(zoek->list()->model()->index(row, 0));
    QTest::mouseClick(zoek->list()->viewport(), Qt::LeftButton, {}, zoek->itemRect(row).center());
}

// A key as the child presses it: to whatever has the focus on that screen.
void press(Form& screen, Qt::Key key)
{
    QWidget* target = screen.widget()->focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
}

} // namespace

class TestWordList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Layout::registerFonts();
        Program::setExitAction([](int) {});

        // The start screen shows the cat from the picture base, beside the executable.
        const QDir exe(QCoreApplication::applicationDirPath());
        kat = exe.filePath(QStringLiteral("Beeld/kat1.gif"));
        if (!QFileInfo::exists(kat)) {
            QVERIFY(exe.mkpath(QStringLiteral("Beeld")));
            QVERIFY(QFile::copy(QStringLiteral(TONIVERS_SOURCE_DIR "/content/Beeld/kat1.gif"), kat));
            madeKat = true;
        }

        // The media base is the working directory: the word list and the start-up piece.
        QVERIFY(media.isValid());
        originalDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(media.path()));
        QVERIFY(QDir(media.path()).mkpath(QStringLiteral("Data")));
        QVERIFY(QDir(media.path()).mkpath(QStringLiteral("Geluid")));
        QVERIFY(QFile::copy(QStringLiteral(TONIVERS_SOURCE_DIR "/content/Geluid/radetsky.mid"),
                            media.filePath(QStringLiteral("Geluid/radetsky.mid"))));
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(originalDir);
        if (madeKat)
            QFile::remove(kat);
    }

    void init() { writeList(Fixture); }

    void cleanup()
    {
        Screens::destroyAll();
        Program::reset();
    }

    // --- the file -----------------------------------------------------------------------

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("meanings");
        const auto L = [](std::initializer_list<const char16_t*> items) {
            QStringList list;
            for (const char16_t* s : items)
                list << QString::fromUtf16(s);
            return list;
        };

        QTest::newRow("CR LF, final break adds nothing") << QByteArray("alt|stem\r\nbas|stem\r\n") << L({u"alt", u"bas"}) << L({u"stem", u"stem"});
        QTest::newRow("lone LF") << QByteArray("alt|a\nbas|b\n") << L({u"alt", u"bas"}) << L({u"a", u"b"});
        QTest::newRow("lone CR") << QByteArray("alt|a\rbas|b\r") << L({u"alt", u"bas"}) << L({u"a", u"b"});
        QTest::newRow("LF CR leaves no blank entry") << QByteArray("alt|a\n\rbas|b\n\r") << L({u"alt", u"bas"}) << L({u"a", u"b"});
        QTest::newRow("last line without a break") << QByteArray("alt|a\r\nbas|b") << L({u"alt", u"bas"}) << L({u"a", u"b"});
        QTest::newRow("empty lines skipped") << QByteArray("\r\nalt|a\r\n\r\n\r\nbas|b\r\n\r\n") << L({u"alt", u"bas"}) << L({u"a", u"b"});
        QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
        QTest::newRow("line beginning with |") << QByteArray("|zonder woord") << L({u""}) << L({u"zonder woord"});
        QTest::newRow("only | at the end") << QByteArray("stem|") << L({u"stem"}) << L({u""});
        QTest::newRow("two separators") << QByteArray("alt|lage stem|weg") << L({u"alt"}) << L({u"lage stem"});
        QTest::newRow("three separators") << QByteArray("alt|lage stem|weg|ook weg") << L({u"alt"}) << L({u"lage stem"});
        QTest::newRow("spaces around the separator") << QByteArray(" alt | lage stem ") << L({u" alt "}) << L({u" lage stem "});
        QTest::newRow("line without |") << QByteArray("alt|a\r\ndirigent\r\nbas|b") << L({u"alt", u"dirigent", u"bas"}) << L({u"a", u"", u"b"});
        QTest::newRow("file order and duplicates kept") << QByteArray("viool|1\r\nalt|2\r\nviool|3") << L({u"viool", u"alt", u"viool"}) << L({u"1", u"2", u"3"});
        QTest::newRow("0x80-0x9F as Windows-1252")
            << QByteArray("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
                          "|\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F")
            << L({u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"}) << L({u"\u0090‘’“”•–—˜™š›œ\u009DžŸ"});
        QTest::newRow("Dutch letters") << QByteArray("re\xEB" "el|\xE9\xE9n toon \xE0 la \xC7") << L({u"reëel"}) << L({u"één toon à la Ç"});
        QTest::newRow("UTF-8 as saved by a modern editor") << QByteArray("HOBO\xC3\x8FST|een blaasinstrument\r\nre\xC3\xAB" "el|\xE2\x82\xAC 5") << L({u"HOBOÏST", u"reëel"}) << L({u"een blaasinstrument", u"€ 5"});
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF" "alt|a\r\nHOBO\xC3\x8FST|b") << L({u"alt", u"HOBOÏST"}) << L({u"a", u"b"});
        QTest::newRow("byte-order mark before plain letters") << QByteArray("\xEF\xBB\xBF" "alt|a") << L({u"alt"}) << L({u"a"});
        // One byte that is no UTF-8 makes the whole file Windows-1252, the mark included.
        QTest::newRow("UTF-8 but for one byte") << QByteArray("\xEF\xBB\xBF" "HOBO\xC3\x8FST|\xE9\xE9n") << L({u"ï»¿HOBOÃ\u008FST"}) << L({u"één"});
        QTest::newRow("a word of a million letters is cut") << QByteArray(1000000, 'w') + "|kort\r\nalt|a" << QStringList{QString(100, u'w'), QStringLiteral("alt")} << L({u"kort", u"a"});
        QTest::newRow("a meaning of a million letters is cut") << "alt|" + QByteArray(1000000, 'm') << L({u"alt"}) << QStringList{QString(2000, u'm')};
        QTest::newRow("cut UTF-8 keeps whole characters") << "\xEF\xBB\xBF" + QByteArray(99, 'w') + QByteArray("\xF0\x9D\x84\x9E|a") << QStringList{QString(99, u'w')} << L({u"a"});
        // What a crash can leave: the file's length in zero bytes, no line break anywhere; as
        // large as a word list may be.
        QTest::newRow("a file of zeros") << QByteArray(1 << 20, '\0') << QStringList{QString(100, QChar(0))} << L({u""});
    }

    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QFETCH(QStringList, meanings);
        writeList(bytes);
        const WordList::Entries entries = WordList::read(WordList::path());
        QCOMPARE(entries.words, words);
        QCOMPARE(entries.meanings, meanings);
    }

    // The list we ship is Windows-1252 with CR LF: every line one entry, each byte one letter.
    void shippedListReadsAsWindows1252()
    {
        QFile shipped(QStringLiteral(TONIVERS_SOURCE_DIR "/content/Data/Lijst.txt"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();
        QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QStringList words, meanings;
        for (const QByteArray& line : std::as_const(lines)) {
            QVERIFY(line.endsWith('\r') && line.size() > 1);
            const QList<QByteArray> fields = line.chopped(1).split('|');
            words << WordList::fromWindows1252(fields[0]);
            meanings << WordList::fromWindows1252(fields.value(1));
        }
        QVERIFY((words + meanings).join(QString()).contains(u'\u00EB')); // "ë", not valid UTF-8
        const WordList::Entries entries = WordList::parse(bytes);
        QCOMPARE(entries.words, words);
        QCOMPARE(entries.meanings, meanings);
    }

    void bytesA0toFFareLatin1()
    {
        QByteArray high;
        for (int b = 0xA0; b <= 0xFF; ++b)
            high.append(char(b));
        QCOMPARE(WordList::fromWindows1252(high), QString::fromLatin1(high));
        const QByteArray low("\x00\x7C\x7F", 3);
        QCOMPARE(WordList::fromWindows1252(low), QString::fromLatin1(low));
    }

    void unreadableFileIsAFailureNamingIt_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("no Data folder") << "none";
        QTest::newRow("no Lijst.txt") << "folder";
        QTest::newRow("Lijst.txt is a folder") << "folder in its place";
        QTest::newRow("larger than any word list") << "a byte over two megabytes";
    }

    void unreadableFileIsAFailureNamingIt()
    {
        QFETCH(QString, setup);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        if (setup != QLatin1String("none"))
            QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("Data")));
        if (setup == QLatin1String("folder in its place"))
            QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("Data/Lijst.txt")));
        if (setup == QLatin1String("a byte over two megabytes")) {
            constexpr qsizetype Size = (2 << 20) + 1;
            QFile big(elsewhere.filePath(QStringLiteral("Data/Lijst.txt")));
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.write(QByteArray("alt|a\r\n").repeated(Size / 7 + 1).left(Size)) == Size);
        }
        start().hide();
        QVERIFY(QDir::setCurrent(elsewhere.path()));

        // The page's word-list button, as a handler: the list never shows, the run ends.
        BoxAnswer seen;
        bool listVisibleAtTheBox = true;
        QTimer::singleShot(0, [&] {
            listVisibleAtTheBox = start().eenForm && start().eenForm->widget() && start().eenForm->widget()->isVisible();
        });
        answerNextBox(QStringLiteral("OK"), &seen);
        Program::dispatch([] {
            Go::createAndShow<frmLijst>();
            start().txtLijst->setText(QStringLiteral("55"));
        });
        QVERIFY(QDir::setCurrent(media.path()));

        QVERIFY(seen.seen);
        QCOMPARE(seen.caption, QStringLiteral("Toonland2"));
        QVERIFY2(seen.text.contains(elsewhere.path() + QStringLiteral("/Data/Lijst.txt")), qPrintable(seen.text));
        QVERIFY(!listVisibleAtTheBox);
        QVERIFY(Program::hasEnded());
        QCOMPARE(start().txtLijst->text(), QString()); // the page's later steps never ran
    }

    // --- the screens --------------------------------------------------------------------

    void freshListIsIdleWithTheFocusOnHelp()
    {
        frmLijst& lijst = openFromPage(QStringLiteral("55"));
        QCOMPARE(lijst.state(), Form::State::Shown);
        QCOMPARE(lijst.cboZoek->count(), 7);
        QCOMPARE(lijst.cboZoek->itemText(5), QStringLiteral("stemvork"));
        QCOMPARE(lijst.lstKolom2->count(), 7);
        QCOMPARE(lijst.lstKolom2->itemText(5), QStringLiteral("een vork die één toon geeft"));
        QVERIFY(!lijst.lstKolom2->isShown());
        QCOMPARE(lijst.cboZoek->text(), QString());
        QCOMPARE(lijst.cboZoek->listIndex(), -1);
        QCOMPARE(stateOf(lijst), QStringLiteral("idle"));
        QCOMPARE(lijst.widget()->focusWidget(), lijst.cmdHelp.get());
        QCOMPARE(lijst.Image1->picture().naturalSize(), QSize(200, 186));
        QCOMPARE(lijst.Image2->picture().naturalSize(), QSize(165, 147));
    }

    void choosingAskingRevealingAndTyping()
    {
        frmLijst& lijst = openFromPage(QStringLiteral("55"));
        clickEntry(lijst, 2);
        QCOMPARE(lijst.cboZoek->text(), QStringLiteral("dirigent"));
        QCOMPARE(stateOf(lijst), QStringLiteral("chosen"));
        QCOMPARE(lijst.txtZoek1->text(), QStringLiteral("hij leidt het orkest"));

        // Choosing another word while only asked: still asked, with the new meaning ready.
        press(lijst, Qt::Key_Down);
        QCOMPARE(lijst.cboZoek->text(), QStringLiteral("metronoom"));
        QCOMPARE(stateOf(lijst), QStringLiteral("chosen"));

        lijst.cmdZoek->click();
        QCOMPARE(stateOf(lijst), QStringLiteral("revealed"));
        QCOMPARE(lijst.txtZoek1->text(), QStringLiteral("een toestel dat de maat tikt"));
        QCOMPARE(lijst.txtZoek1->textEdit()->toPlainText(), QStringLiteral("een toestel dat de maat tikt"));

        // After revealing, another word shows its meaning at once, by mouse and by keys.
        clickEntry(lijst, 0);
        QCOMPARE(stateOf(lijst), QStringLiteral("revealed"));
        QCOMPARE(lijst.txtZoek1->text(), QStringLiteral("de laagste vrouwenstem"));
        press(lijst, Qt::Key_Down);
        QCOMPARE(stateOf(lijst), QStringLiteral("revealed"));
        QCOMPARE(lijst.txtZoek1->text(), QStringLiteral("de laagste mannenstem"));

        // Typing moves the list to the first entry with that beginning and chooses nothing;
        // the chosen word is selected in the field, so typing replaces it.
        QTest::keyClicks(lijst.cboZoek->editField(), QStringLiteral("TE"));
        QCOMPARE(stateOf(lijst), QStringLiteral("idle"));
        QCOMPARE(lijst.cboZoek->listIndex(), -1);
        QCOMPARE(lijst.cboZoek->text(), QStringLiteral("TE"));

        // The list stands at "tenor": the arrow key chooses it from there.
        press(lijst, Qt::Key_Down);
        QCOMPARE(lijst.cboZoek->text(), QStringLiteral("tenor"));
        QCOMPARE(stateOf(lijst), QStringLiteral("chosen"));
    }

    void emptyMeaningGivesTheMessageAndIdle()
    {
        frmLijst& lijst = openFromPage(QStringLiteral("55"));
        clickEntry(lijst, 2);
        lijst.cmdZoek->click();

        // Twice: the same word chosen again after the message gives the message again.
        for (int time = 1; time <= 2; ++time) {
            BoxAnswer seen;
            QString stateAtTheBox;
            QTimer::singleShot(0, [&] { stateAtTheBox = stateOf(lijst); });
            answerNextBox(QStringLiteral("OK"), &seen);
            clickEntry(lijst, 4);
            QVERIFY2(seen.seen, qPrintable(QString::number(time)));
            QCOMPARE(seen.text, QStringLiteral("Sorry vriendje !  Er is blijkbaar iets niet in orde ! Klik even op de knop "
                                               "'HELP MIJ' om te kijken wat het probleem kan zijn ! "));
            QCOMPARE(seen.text.size(), 127);
            QCOMPARE(seen.caption, QStringLiteral("Toonland2"));
            // Asked first (from revealed: the empty meaning in view), then the message.
            QCOMPARE(stateAtTheBox, time == 1 ? QStringLiteral("revealed") : QStringLiteral("chosen"));
            QCOMPARE(stateOf(lijst), QStringLiteral("idle"));
            QCOMPARE(lijst.cboZoek->text(), QString());
            QCOMPARE(lijst.widget()->focusWidget(), lijst.cboZoek->editField());
            // Nothing is chosen, and nothing stands selected as if it were.
            QCOMPARE(lijst.cboZoek->listIndex(), -1);
            QVERIFY(!lijst.cboZoek->list()->selectionModel()->hasSelection());
        }
        // A word with a meaning stands selected once clicked.
        clickEntry(lijst, 1);
        QCOMPARE(lijst.cboZoek->list()->selectionModel()->selectedRows(), QModelIndexList{lijst.cboZoek->list()->model()->index(1, 0)});
    }

    // Every meaning of the word list that comes with the program can be read whole at every
    // zoom: it fits its field, or the field has a scroll bar that reaches its end.
    void everyMeaningCanBeReadWhole()
    {
        writeList([] {
            QFile shipped(QStringLiteral(TONIVERS_SOURCE_DIR "/content/Data/Lijst.txt"));
            return shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
        }());
        for (qreal zoom : {1.0, 1.25, 1.75, 3.5}) {
            Layout::setZoom(zoom);
            frmLijst& lijst = Screens::byName<frmLijst>();
            lijst.show();
            QVERIFY(lijst.lstKolom2->count() > 50);
            QPlainTextEdit* field = lijst.txtZoek1->textEdit();
            lijst.txtZoek1->setVisible(true);
            for (int row = 0; row < lijst.lstKolom2->count(); ++row) {
                lijst.txtZoek1->setText(lijst.lstKolom2->itemText(row));
                QCoreApplication::processEvents();
                QScrollBar* bar = field->verticalScrollBar();
                bar->setValue(bar->maximum());
                QCoreApplication::processEvents();
                // The last line of the meaning stands inside the field.
                QTextCursor end(field->document());
                end.movePosition(QTextCursor::End);
                const QRect last = field->cursorRect(end);
                QVERIFY2(last.bottom() <= field->viewport()->height(),
                         qPrintable(QStringLiteral("zoom %1, %2: the end at %3 of %4")
                                        .arg(zoom).arg(lijst.cboZoek->itemText(row)).arg(last.bottom())
                                        .arg(field->viewport()->height())));
            }
            Screens::destroyAll();
        }
        Layout::setZoom(1.0);
    }

    void helpAndBack()
    {
        frmLijst& created = openFromPage(QStringLiteral("55"));
        QPointer<frmLijst> fromPage = &created;
        clickEntry(created, 2);

        // The steps in order: the register is written before help is shown, and the list is
        // hidden only after that.
        start().txtHelp->setText(QString());
        struct {
            QString txtHelp;
            bool listVisible = false;
        } atShow;
        QObject watch;
        QObject::connect(&ViewChanges::instance(), &ViewChanges::shown, &watch, [&](Form* screen) {
            if (qobject_cast<frmHelp*>(screen)) {
                atShow.txtHelp = start().txtHelp->text();
                atShow.listVisible = created.state() == Form::State::Shown;
            }
        });
        created.cmdHelp->click();
        QCOMPARE(atShow.txtHelp, QStringLiteral("1"));
        QVERIFY(atShow.listVisible);
        auto* help = qobject_cast<frmHelp*>(start().eenForm.data());
        QVERIFY(help);
        QCOMPARE(help->state(), Form::State::Shown);
        QCOMPARE(start().txtHelp->text(), QStringLiteral("1"));
        QCOMPARE(created.state(), Form::State::Hidden);
        QCOMPARE(help->widget()->focusWidget(), help->cmdEinde.get());
        QCOMPARE(help->Text1->text(), BuiltIn::text(QStringLiteral("frmhelp.Text1")));

        // Back from help: a fresh default list, the file read again.
        writeList(Fixture + "viool|een strijkinstrument\r\n");
        help->cmdEinde->click();
        frmLijst& fresh = Screens::byName<frmLijst>();
        QVERIFY(&fresh != fromPage.data());
        QCOMPARE(fresh.state(), Form::State::Shown);
        QCOMPARE(fresh.cboZoek->count(), 8);
        QCOMPARE(stateOf(fresh), QStringLiteral("idle"));
        QCOMPARE(fresh.widget()->focusWidget(), fresh.cmdHelp.get());
        QTRY_VERIFY(fromPage.isNull()); // the list left for help is never shown again

        // Help again from the default list: it comes back exactly as left, not read again.
        QTest::keyClicks(fresh.cboZoek->editField(), QStringLiteral("st"));
        clickEntry(fresh, 5);
        fresh.cmdZoek->click();
        fresh.cmdHelp->click();
        auto* help2 = qobject_cast<frmHelp*>(start().eenForm.data());
        QVERIFY(help2 && help2 != help);
        QCOMPARE(fresh.state(), Form::State::Hidden);
        writeList("alt|a\r\n");
        help2->cmdEinde->click();
        QCOMPARE(&Screens::byName<frmLijst>(), &fresh);
        QCOMPARE(fresh.state(), Form::State::Shown);
        QCOMPARE(fresh.cboZoek->count(), 8);
        QCOMPARE(fresh.cboZoek->text(), QStringLiteral("stemvork"));
        QCOMPARE(fresh.cboZoek->listIndex(), 5);
        QCOMPARE(stateOf(fresh), QStringLiteral("revealed"));
    }

    void textTypedOverHelpIsGoneAtTheNextHelp()
    {
        frmLijst& lijst = openFromPage(QStringLiteral("55"));
        lijst.cmdHelp->click();
        auto* help = qobject_cast<frmHelp*>(start().eenForm.data());
        QVERIFY(help);
        QTest::keyClicks(help->Text1->textEdit(), QStringLiteral("weg ermee"));
        QVERIFY(help->Text1->text() != BuiltIn::text(QStringLiteral("frmhelp.Text1")));
        help->cmdEinde->click();

        Screens::byName<frmLijst>().cmdHelp->click();
        auto* again = qobject_cast<frmHelp*>(start().eenForm.data());
        QVERIFY(again);
        QCOMPARE(again->Text1->text(), BuiltIn::text(QStringLiteral("frmhelp.Text1")));
    }

    void accessKeys()
    {
        frmLijst& lijst = openFromPage(QStringLiteral("55"));
        const auto alt = [](Form& screen, Qt::Key key) {
            screen.widget()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(screen.widget()));
            QTest::keyClick(screen.widget(), key, Qt::AltModifier);
        };

        alt(lijst, Qt::Key_Z); // "&ZOEKEN" is hidden: nothing
        QTest::qWait(250);
        QCOMPARE(stateOf(lijst), QStringLiteral("idle"));

        clickEntry(lijst, 0);
        alt(lijst, Qt::Key_Z);
        QTRY_COMPARE(stateOf(lijst), QStringLiteral("revealed"));

        sound::MediaPlayer& background = start().MediaPlayer1->player();
        alt(lijst, Qt::Key_M);
        QTRY_COMPARE(background.playState(), sound::MediaPlayer::Stopped);

        alt(lijst, Qt::Key_H);
        QTRY_VERIFY(qobject_cast<frmHelp*>(start().eenForm.data()));
        Form& help = *start().eenForm;
        alt(help, Qt::Key_S);
        QTRY_COMPARE(Screens::byName<frmLijst>().state(), Form::State::Shown);

        alt(Screens::byName<frmLijst>(), Qt::Key_S);
        QTRY_COMPARE(visibleScreens(), QStringList{QStringLiteral("frmOrkest6e3")}); // the page of code "55"
    }

    void musicButtonToggles_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("states"); // the background player after each click
        QTest::newRow("music on: stop, play again") << "1" << QList<int>{sound::MediaPlayer::Stopped, sound::MediaPlayer::Playing};
        QTest::newRow("music off: stays stopped") << "2" << QList<int>{sound::MediaPlayer::Stopped, sound::MediaPlayer::Stopped};
    }

    void musicButtonToggles()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, states);
        frmLijst& lijst = openFromPage(QStringLiteral("55"));
        sound::MediaPlayer& background = start().MediaPlayer1->player();
        QCOMPARE(background.playState(), sound::MediaPlayer::Playing); // the start-up piece
        start().txtMuziek->setText(setting);
        for (int expected : states) {
            lijst.cmdMediaPlayer->click();
            QCOMPARE(background.playState(), expected);
        }
    }

    // Every code of the table leads to its own page type; anything else to the chapter menu.
    void closingReturnsByCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        const char* rows[][2] = {
            {"51", "frmOrkest6d"}, {"53", "frmOrkest6e"}, {"54", "frmOrkest6e2"}, {"55", "frmOrkest6e3"},
            {"56", "frmOrkest6e4"}, {"57", "frmOrkest6e5"}, {"58", "frmOrkest6e6"}, {"65", "frmOrkest6f"},
            {"66", "frmOrkest6f2"}, {"67", "frmOrkest6f3"}, {"68", "frmOrkest6f4"}, {"69", "frmOrkest6f5"},
            {"70", "frmOrkest6f6"}, {"71", "frmOrkest6f7"},
            {"", "frmOrkest5"}, {"52", "frmOrkest5"}, {" 55", "frmOrkest5"}, {"55 ", "frmOrkest5"}, {"055", "frmOrkest5"},
        };
        for (const auto& row : rows)
            QTest::addRow("'%s'", row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }

    void closingReturnsByCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        start().hide();
        QPointer<frmLijst> lijst = &openFromPage(code);
        lijst->cmdEinde->click();
        QCOMPARE(lijst->state(), Form::State::Unloaded);
        QCOMPARE(visibleScreens(), QStringList{shown});
        QTRY_VERIFY(lijst.isNull());
    }

    // Pictures of both screens for looking at (artifacts/), the word list revealed.
    void screenshots()
    {
        frmLijst& lijst = openFromPage(QStringLiteral("55"));
        lijst.widget()->resize(800, 600);
        clickEntry(lijst, 5);
        lijst.cmdZoek->click();
        const QDir artifacts(originalDir + QStringLiteral("/artifacts")); // beside the other tests' pictures
        artifacts.mkpath(QStringLiteral("."));
        const QImage shot = lijst.widget()->grab().toImage();
        shot.save(artifacts.filePath(QStringLiteral("wordlist.png")));
        lijst.cmdHelp->click();
        Form* help = start().eenForm;
        help->widget()->resize(800, 600);
        help->widget()->grab().save(artifacts.filePath(QStringLiteral("wordlist-help.png")));

        // The meaning field and the button stand in their colours, the pictures fill their frames.
        const QRect meaning = lijst.txtZoek1->geometry();
        QCOMPARE(shot.pixelColor(meaning.right() - 4, meaning.bottom() - 4), Colour::LightYellow);
        const QRect zoeken = lijst.cmdZoek->geometry();
        QCOMPARE(shot.pixelColor(zoeken.left() + 6, zoeken.top() + 4), Colour::Yellow);
        QVERIFY(shot.pixelColor(lijst.Image1->geometry().center()) != Colour::LightGreen);
    }

private:
    static QStringList visibleScreens()
    {
        QStringList visible;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                visible << w->objectName();
        return visible;
    }

    frmLijst& openFromPage(const QString& code)
    {
        start().hide();
        Program::dispatch([&] {
            Go::createAndShow<frmLijst>();
            start().txtLijst->setText(code);
        });
        auto* lijst = qobject_cast<frmLijst*>(start().eenForm.data());
        Q_ASSERT(lijst);
        return *lijst;
    }

    void writeList(const QByteArray& bytes)
    {
        QFile file(media.filePath(QStringLiteral("Data/Lijst.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir media;
    QString originalDir;
    QString kat;
    bool madeKat = false;
};

QTEST_MAIN(TestWordList)
#include "test_wordlist.moc"
