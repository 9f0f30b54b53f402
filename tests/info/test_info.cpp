// The information, aims and publisher screens in-process: every road between them and the
// start screen, which screen comes back fresh and which as it was left, the keys, the texts
// that cannot be changed, the music that goes on, and the tab-indented lists.

#include "frmgebruik.h"
#include "frminfo.h"
#include "frminfo2.h"
#include "lessonrun.h"
#include "mediaplayer.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using sound::MediaPlayer;

namespace {

MediaPlayer& background() { return start().MediaPlayer1->player(); }

// The screen in view: the start screen, or the one the last transition stored in eenForm.
Form* inView()
{
    return LessonRun::visibleScreens() == QStringList{QStringLiteral("frmStart")} ? &start()
                                                                                  : start().eenForm.data();
}

QPlainTextEdit* textOf(Form& screen)
{
    auto* box = qobject_cast<TextBox*>(screen.control(qobject_cast<frmGebruik*>(&screen) ? QStringLiteral("Text2")
                                                                                       : QStringLiteral("Text1")));
    return box->textEdit();
}

QScrollBar* scroll(Form& screen)
{
    return textOf(screen)->verticalScrollBar();
}

// The first character the child sees in the text. (The scroll bar's value is no measure of
// that: it counts lines, and wrapped lines above are counted only once they are laid out.)
int firstVisible(Form& screen)
{
    return textOf(screen)->cursorForPosition(QPoint(2, 2)).position();
}

// An access key as the child presses it on the screen in view; returns once another screen
// has taken its place.
void press(Qt::Key key)
{
    Form* before = inView();
    QVERIFY(before);
    before->widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(before->widget()));
    QTest::keyClick(before->widget(), key, Qt::AltModifier);
    QTRY_VERIFY(LessonRun::visibleScreens().size() == 1 && inView() != before);
}

// Lets the deferred releases of screens run.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestInfo : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        LessonRun::restart();
        start().show();
        start().txtNaam->setText(QStringLiteral("Lotte"));
    }
    void cleanupTestCase() { Screens::destroyAll(); }

    // Roads through the information and aims screens, written as the child's steps:
    // I = " INFO &TOONLAND", D = Alt+D, S = Alt+S, v = scroll the text in view down.
    // `shown` is the screen in view at the end; `text` whether its text is at the top
    // ("top") or where the child left it ("kept", the same screen as before its side trip).
    void informationRoads_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("musicOn");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("info, close: the same start screen") << "I S" << true << "frmStart" << "";
        QTest::newRow("info, close, music off") << "I S" << false << "frmStart" << "";
        QTest::newRow("info scrolled, aims, close: a fresh default info")
            << "I v D S" << true << "frmInfo" << "top";
        QTest::newRow("from the default info: scrolled, aims, close: as it was left")
            << "I D S v D S" << true << "frmInfo" << "kept";
        QTest::newRow("the default info closed comes fresh again")
            << "I D S v S I D S" << false << "frmInfo" << "top";
        QTest::newRow("every aims screen is new, at the top") << "I D v S D" << true << "frmInfo2" << "top";
        QTest::newRow("the default info closes to the start screen") << "I D S S" << true << "frmStart" << "";
    }

    void informationRoads()
    {
        QFETCH(QString, steps);
        QFETCH(bool, musicOn);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        if (!musicOn)
            start().cmdUit->click();
        const QString piece = background().fileName();
        const int music = background().playState();
        QCOMPARE(music, musicOn ? MediaPlayer::Playing : MediaPlayer::Stopped);

        QList<QPointer<Form>> madeByStart; // information screens the start screen created
        QPointer<Form> leftScrolled;       // the screen last scrolled down, and where to
        int seen = 0;
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("v")) {
                leftScrolled = inView();
                QScrollBar* bar = scroll(*leftScrolled);
                QVERIFY(bar->maximum() > 10);
                bar->setValue(bar->maximum() / 2);
                seen = firstVisible(*leftScrolled);
                QVERIFY(seen > 0);
                continue;
            }
            press(step == QLatin1String("I") ? Qt::Key_T : step == QLatin1String("D") ? Qt::Key_D : Qt::Key_S);
            if (step == QLatin1String("I")) {
                madeByStart << start().eenForm;
                QVERIFY(qobject_cast<frmInfo*>(inView()) && !inView()->isDefault());
                QCOMPARE(scroll(*inView())->value(), 0);
                QCOMPARE(start().txtInfo->text(), QStringLiteral("1"));
            }
            if (step == QLatin1String("D"))
                QVERIFY(qobject_cast<frmInfo2*>(start().eenForm.data()));
            // No screen here touches the music.
            QCOMPARE(background().fileName(), piece);
            QCOMPARE(background().playState(), music);
        }

        Form* end = inView();
        QCOMPARE(LessonRun::visibleScreens(), QStringList{shown});
        if (shown == QLatin1String("frmStart")) {
            QCOMPARE(start().txtNaam->text(), QStringLiteral("Lotte"));
            QCOMPARE(start().cmdUit->isShown(), musicOn);
            QCOMPARE(start().cmdAan->isShown(), !musicOn);
            QCOMPARE(start().txtMuziek->text(), musicOn ? QStringLiteral("1") : QStringLiteral("2"));
        } else {
            QCOMPARE(start().eenForm.data(), end);
            QCOMPARE(end->widget()->focusWidget()->objectName(), QStringLiteral("cmdEinde"));
        }
        if (shown == QLatin1String("frmInfo")) {
            QVERIFY(end->isDefault());
            QCOMPARE(end, &Screens::byName<frmInfo>());
        }
        if (text == QLatin1String("top"))
            QCOMPARE(firstVisible(*end), 0);
        if (text == QLatin1String("kept")) {
            QCOMPARE(end, leftScrolled.data());
            QCOMPARE(firstVisible(*end), seen);
        }

        // Information screens the start screen made and hid for the aims are gone; only the
        // one in view may still stand.
        settle();
        for (const QPointer<Form>& info : madeByStart)
            QVERIFY(!info || info == end);
        QCOMPARE(start().txtInfo->text(), QStringLiteral("1"));
    }

    // Round after round of every road here leaves as many screens and windows as one round.
    void memoryStaysFlat()
    {
        const auto round = [] {
            for (Qt::Key key : {Qt::Key_T, Qt::Key_D, Qt::Key_S, Qt::Key_D, Qt::Key_S, Qt::Key_S,
                                Qt::Key_T, Qt::Key_D, Qt::Key_S, Qt::Key_S, Qt::Key_K, Qt::Key_A}) {
                press(key);
                if (QTest::currentTestFailed())
                    return;
            }
            settle();
        };
        round();
        const int screens = Screens::count();
        const auto windows = QApplication::topLevelWidgets().size();
        for (int i = 0; i < 10 && !QTest::currentTestFailed(); ++i)
            round();
        QCOMPARE(Screens::count(), screens);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(LessonRun::visibleScreens(), QStringList{QStringLiteral("frmStart")});
    }

    // Every opening makes a new publisher screen with the agreement at the top; its button
    // (Alt+A) brings back the same start screen and stores it in eenForm.
    void publisherScreen()
    {
        const int music = background().playState();
        QPointer<Form> earlier;
        for (int opening = 0; opening < 2; ++opening) {
            press(Qt::Key_K);
            auto* gebruik = qobject_cast<frmGebruik*>(inView());
            QVERIFY(gebruik);
            QVERIFY(gebruik != earlier.data());
            QVERIFY(!gebruik->isDefault());
            QCOMPARE(scroll(*gebruik)->value(), 0);
            QVERIFY(scroll(*gebruik)->maximum() > 0);
            scroll(*gebruik)->setValue(scroll(*gebruik)->maximum());
            earlier = gebruik;
            press(Qt::Key_A);
            QCOMPARE(inView(), &start());
            QCOMPARE(start().eenForm.data(), &start());
            QCOMPARE(start().txtNaam->text(), QStringLiteral("Lotte"));
            QVERIFY(start().cmdUit->isShown());
            QCOMPARE(background().playState(), music);
            settle();
            QVERIFY(!earlier);
        }
    }

    // Typing, deleting, cutting and pasting into the texts change nothing; the arrow and
    // page keys scroll them.
    void textsCannotBeChanged_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("information") << "frmInfo";
        QTest::newRow("aims") << "frmInfo2";
        QTest::newRow("agreement") << "frmGebruik";
    }

    void textsCannotBeChanged()
    {
        QFETCH(QString, type);
        Form& screen = type == QLatin1String("frmInfo") ? static_cast<Form&>(Go::createAndShow<frmInfo>())
                     : type == QLatin1String("frmInfo2") ? static_cast<Form&>(Go::createAndShow<frmInfo2>())
                                                         : static_cast<Form&>(Go::createAndShow<frmGebruik>());
        QPlainTextEdit* edit = textOf(screen);
        auto* box = qobject_cast<TextBox*>(edit->parentWidget());
        const QString written = box->text();
        QVERIFY(written.startsWith(edit->toPlainText().left(40)));
        screen.widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.widget()));
        edit->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("geplakt"));
        QTest::keyClicks(edit, QStringLiteral("xyz "));
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete),
                                         QKeySequence(Qt::Key_Return), QKeySequence(QKeySequence::SelectAll),
                                         QKeySequence(QKeySequence::Cut), QKeySequence(QKeySequence::Paste)})
            QTest::keySequence(edit, keys);
        QCOMPARE(box->text(), written);
        // What is in view is the text as written, broken into its lines where it wraps.
        QString inView = edit->document()->toRawText();
        inView.remove(QChar::LineSeparator).replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        QCOMPARE(inView, written);

        edit->moveCursor(QTextCursor::Start);
        scroll(screen)->setValue(0);
        QTest::keyClick(edit, Qt::Key_PageDown);
        const int afterPage = scroll(screen)->value();
        QVERIFY(afterPage > 0);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(edit, Qt::Key_Down);
        QVERIFY(scroll(screen)->value() > afterPage);
        QCOMPARE(box->text(), written);
    }

    // The list lines of the information text are indented with a tab: each starts at one
    // tab stop, clearly indented (not one space in), all at the same place.
    void tabIndentedListsLineUp()
    {
        auto& info = Go::createAndShow<frmInfo>();
        QPlainTextEdit* edit = info.Text1->textEdit();
        const QFontMetricsF metrics(edit->font());
        int lines = 0;
        int indent = -1;
        int margin = -1;
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            QTextCursor at(block);
            if (margin < 0 && !block.text().startsWith(QLatin1Char('\t')))
                margin = edit->cursorRect(at).left();
            if (!block.text().startsWith(QLatin1Char('\t')))
                continue;
            at.movePosition(QTextCursor::NextCharacter);
            const int x = edit->cursorRect(at).left();
            if (indent < 0)
                indent = x;
            QCOMPARE(x, indent);
            ++lines;
        }
        QVERIFY(lines >= 20);
        QVERIFY2(indent - margin >= 6 * metrics.averageCharWidth(),
                 qPrintable(QStringLiteral("indent %1 px").arg(indent - margin)));
    }

    // The heading is red and underlined; the agreement has the toolkit's font and the
    // system's window-text colour; the logo stands left of the two addresses.
    void publisherLook()
    {
        auto& gebruik = Go::createAndShow<frmGebruik>();
        QVERIFY(gebruik.lblGebruik->font().underline());
        QVERIFY(gebruik.lblGebruik->font().bold());
        QCOMPARE(gebruik.lblGebruik->palette().color(QPalette::WindowText), Colour::Red);
        QCOMPARE(gebruik.Text2->textEdit()->font().family(), QApplication::font().family());
        QVERIFY(!gebruik.Text2->textEdit()->font().underline());
        QCOMPARE(gebruik.Text2->textEdit()->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::WindowText));
        QVERIFY(!gebruik.imgKorivel->picture().isNull());
        QVERIFY(gebruik.imgKorivel->geometry().right() < gebruik.Label6->geometry().left());
        QVERIFY(gebruik.imgKorivel->geometry().right() < gebruik.lblWebsite->geometry().left());
        for (Label* heading : {gebruik.lblEmail.get(), gebruik.lblWebsite.get()})
            QCOMPARE(heading->palette().color(QPalette::WindowText), Colour::Blue);
        QCOMPARE(gebruik.widget()->windowTitle(), QStringLiteral("KORIVEL - Uw partner in educatieve software"));
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestInfo)
#include "test_info.moc"
