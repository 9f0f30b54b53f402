// The screen framework: lifecycle, transitions, controls, message boxes, failure, paths.

#include "boxes.h"
#include "contentpaths.h"
#include "msgbox.h"
#include "screens.h"

#include <QDir>
#include <QMessageBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <new>
#include <system_error>
#include <vector>

namespace {
QStringList events; // what the demo screens did, in order
QString picturePath;
}

// A screen with one control of each kind, as the lesson screens are written.
class frmDemo : public Form {
    Q_OBJECT
public:
    Ctl<Label> lblTitel{this, "lblTitel"};
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<TextBox> txtNaam{this, "txtNaam"};
    Ctl<CommandButton> cmdStandaard{this, "cmdStandaard"};
    Ctl<CommandButton> cmdKleur{this, "cmdKleur"};
    Ctl<Image> Image1{this, "Image1"};
    Ctl<ComboBox> cboZoek{this, "cboZoek"};
    Ctl<Timer> Timer1{this, "Timer1"};

    int timerInterval = 0;
    std::function<void()> onStandaard;
    std::function<void()> onLoad;
    std::function<void()> onTick;
    std::function<void()> onChange;

protected:
    void build() override
    {
        caption(QStringLiteral("Demo"));
        backColour(Colour::LightGreen);
        label(lblTitel, QStringLiteral("TOONLAND : uit liefde voor muziek."), {360, 0, 11175, 735})
            ->colours(Colour::LightGreen, Colour::Blue)->arial(27.75, Layout::Weight::Bold);
        QString body;
        for (int i = 1; i <= 40; ++i)
            body += QStringLiteral("Regel %1 van een lange tekst die de leerling leest.\r\n").arg(i);
        textBox(Text1, body, {360, 1320, 11175, 2000}, TextBox::MultiLine)
            ->readOnly()->verticalScrollBar()->border(true)
            ->colours(Colour::LightYellow, Colour::Red)->arial(14.25, Layout::Weight::Bold);
        textBox(txtNaam, QString(), {8280, 3480, 3135, 495})
            ->maxLength(15)->centred()->border(true)->colours(Colour::LightYellow, Colour::Purple)
            ->arial(15.75, Layout::Weight::Bold);
        on(button(cmdStandaard, QStringLiteral("&Verder"), {5400, 7440, 1455, 615})
               ->arial(15.75), &CommandButton::Click, &frmDemo::cmdStandaard_Click);
        button(cmdKleur, QStringLiteral("&WOORDEN- LIJST"), {360, 7440, 1335, 615})
            ->coloured(Colour::LightBlue)->arial(9.75, Layout::Weight::Bold);
        image(Image1, {1920, 3480, 3255, 2895})->stretch()->border()->setPicture(Picture::load(picturePath));
        on(comboBox(cboZoek, {5400, 3480, 2500, 2500})->colours(Colour::LightYellow, Colour::Red)
               ->arial(14.25, Layout::Weight::Bold), &ComboBox::Change, &frmDemo::cboZoek_Change);
        on(timer(Timer1, timerInterval ? timerInterval : 3600000), &Timer::timeout, &frmDemo::Timer1_Timer);
        tabOrder({cmdStandaard, txtNaam, cmdKleur, Text1, cboZoek});
    }
    void Form_Load() override
    {
        events << QStringLiteral("load %1").arg(objectName());
        if (onLoad)
            onLoad();
    }

private:
    void cboZoek_Change()
    {
        events << QStringLiteral("change");
        if (onChange)
            onChange();
    }
    void cmdStandaard_Click()
    {
        events << QStringLiteral("click");
        if (onStandaard)
            onStandaard();
    }
    void Timer1_Timer()
    {
        events << QStringLiteral("tick");
        if (onTick)
            onTick();
    }
};

// A second type, for transitions between types.
class frmAnder : public Form {
    Q_OBJECT
public:
    Ctl<Label> Label1{this, "Label1"};

protected:
    void build() override { label(Label1, QStringLiteral("ander"), {0, 0, 1500, 300}); }
    void Form_Load() override { events << QStringLiteral("load ander"); }
};

// A third type with no tab order of its own, in a colour and caption of its own.
class frmDerde : public Form {
    Q_OBJECT
public:
    Ctl<Label> Label1{this, "Label1"};
    Ctl<CommandButton> cmdEerste{this, "cmdEerste"};
    Ctl<CommandButton> cmdTweede{this, "cmdTweede"};

protected:
    void build() override
    {
        caption(QStringLiteral("Derde"));
        backColour(Colour::LightBlue);
        label(Label1, QStringLiteral("derde"), {0, 0, 1500, 300});
        button(cmdEerste, QStringLiteral("&Eerste"), {0, 600, 1500, 600});
        button(cmdTweede, QStringLiteral("&Tweede"), {0, 1500, 1500, 600});
    }
};

class TestFramework : public QObject {
    Q_OBJECT

    // A file that starts as a GIF and is none.
    QString garbagePicture()
    {
        const QString path = dir.filePath(QStringLiteral("kapot.gif"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("GIF89a this is not a picture") < 0)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        Layout::registerFonts();
        QVERIFY(dir.isValid());
        picturePath = dir.filePath(QStringLiteral("stip.png"));
        QImage stip(40, 30, QImage::Format_RGB32);
        stip.fill(Qt::magenta);
        QVERIFY(stip.save(picturePath));
        Program::setExitAction([](int) {});
    }

    void cleanup()
    {
        Screens::destroyAll();
        Program::reset();
        events.clear();
    }

    void createdScreenIsNotTheDefault_returnShowsAFreshOne()
    {
        QPointer<Form> slot;
        auto& created = Screens::createAndShow<frmDemo>(slot);
        QCOMPARE(slot.data(), &created);
        QVERIFY(!created.isDefault());
        created.Text1->textEdit()->verticalScrollBar()->setValue(5);
        created.txtNaam->setText(QStringLiteral("Anna"));
        created.hide();

        auto& fresh = Screens::returnTo<frmDemo>(slot);
        QVERIFY(&fresh != &created);
        QCOMPARE(slot.data(), &fresh);
        QCOMPARE(fresh.state(), Form::State::Shown);
        QCOMPARE(fresh.txtNaam->text(), QString());
        QCOMPARE(fresh.Text1->textEdit()->verticalScrollBar()->value(), 0);

        // A default screen hidden by a side trip comes back exactly as it was left.
        fresh.txtNaam->setText(QStringLiteral("Bram"));
        fresh.Text1->textEdit()->verticalScrollBar()->setValue(7);
        fresh.hide();
        QCoreApplication::processEvents();
        auto& again = Screens::returnTo<frmDemo>(slot);
        QCOMPARE(&again, &fresh);
        QCOMPARE(again.txtNaam->text(), QStringLiteral("Bram"));
        QCOMPARE(again.Text1->textEdit()->verticalScrollBar()->value(), 7);
        QCOMPARE(events.filter(QStringLiteral("load")).size(), 2); // created once, default once
    }

    void hiddenCreatedScreenIsReleasedAfterTheHandler()
    {
        QPointer<Form> slot;
        QPointer<frmDemo> created = &Screens::createAndShow<frmDemo>(slot);
        created->hide();
        QCOMPARE(created->state(), Form::State::Hidden); // still there while the handler runs
        QTRY_VERIFY(created.isNull());
    }

    void useOfAControlLoadsTheScreenHidden()
    {
        auto& demo = Screens::byName<frmDemo>();
        QCOMPARE(demo.state(), Form::State::Created);
        QCOMPARE(demo.txtNaam->text(), QString());
        QCOMPARE(demo.state(), Form::State::Hidden);
        QCOMPARE(events, QStringList{QStringLiteral("load ")});

        // Hiding a screen that was never loaded loads it and leaves it invisible.
        auto& ander = Screens::byName<frmAnder>();
        ander.hide();
        QCOMPARE(ander.state(), Form::State::Hidden);
        QCOMPARE(events.last(), QStringLiteral("load ander"));
    }

    void showingAVisibleScreenOnlyActivatesIt()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.show();
        demo.txtNaam->setText(QStringLiteral("Cas"));
        demo.show();
        QCOMPARE(demo.txtNaam->text(), QStringLiteral("Cas"));
        QCOMPARE(events.size(), 1);
    }

    void unloadDestroysControlsAndStopsTimers_nextUseIsFresh()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.show();
        demo.txtNaam->setText(QStringLiteral("Daan"));
        QPointer<QWidget> oldField = demo.txtNaam.get();
        QPointer<Timer> oldTimer = demo.Timer1.get();
        QVERIFY(oldTimer->isActive());
        demo.unload();
        QCOMPARE(demo.state(), Form::State::Unloaded);
        QVERIFY(!oldTimer->isActive());
        QTRY_VERIFY(oldField.isNull());

        QCOMPARE(demo.txtNaam->text(), QString());
        QCOMPARE(events, (QStringList{QStringLiteral("load "), QStringLiteral("load ")}));
    }

    // The window an unloaded screen leaves behind serves the next screen: only that screen's
    // controls, colour, caption and icon are in it, and the old screen's timer never fires.
    void nextScreenInALeftWindowStartsClean()
    {
        QPointer<Form> slot;
        auto& demo = Screens::createAndShow<frmDemo>(slot);
        demo.Timer1->start(1);
        demo.widget()->setWindowIcon(QIcon(picturePath));
        QPointer<QWidget> oldWindow = demo.widget();
        QPointer<QWidget> oldField = demo.txtNaam.get();
        demo.unload();

        auto& ander = Screens::createAndShow<frmAnder>(slot);
        QCOMPARE(ander.widget(), oldWindow.data()); // the left window, not a new one
        QTRY_VERIFY(oldField.isNull());
        QTest::qWait(20);
        QCOMPARE(events, (QStringList{QStringLiteral("load "), QStringLiteral("load ander")}));
        QStringList names;
        for (const QObject* o : ander.widget()->findChildren<QObject*>())
            names << o->objectName();
        names.removeAll(QString());
        QCOMPARE(names, (QStringList{QStringLiteral("designArea"), QStringLiteral("Label1")}));
        QCOMPARE(ander.widget()->windowTitle(), QString());
        QVERIFY(ander.widget()->windowIcon().isNull());
        QVERIFY(ander.widget()->palette().color(QPalette::Window) != Colour::LightGreen);
    }

    // The next screen comes into the window in view (no other window is mapped for it) and
    // arrives as in a window of its own: its caption, colour and controls only, the focus on
    // its first control. The screen it replaced waits unmapped with all it had, and is mapped
    // behind after all when the handler leaves it shown.
    void nextScreenTakesTheWindowInView_data()
    {
        QTest::addColumn<QString>("thenOld");
        QTest::addColumn<QStringList>("views");
        QTest::addColumn<int>("windowsInView");
        QTest::newRow("unloaded") << "unload" << QStringList{"shown frmDerde", "left frmDemo"} << 1;
        QTest::newRow("hidden") << "hide" << QStringList{"shown frmDerde", "left frmDemo"} << 1;
        QTest::newRow("left shown") << "" << QStringList{"shown frmDerde"} << 2;
    }

    void nextScreenTakesTheWindowInView()
    {
        QFETCH(QString, thenOld);
        QFETCH(QStringList, views);
        QFETCH(int, windowsInView);
        auto& demo = Screens::byName<frmDemo>();
        demo.show();
        QVERIFY(QTest::qWaitForWindowActive(demo.widget()));
        demo.txtNaam->setFocus();
        QWidget* inView = demo.widget();

        QStringList seen;
        QObject watch;
        connect(&ViewChanges::instance(), &ViewChanges::shown, &watch, [&](Form* f) { seen << "shown " + QString::fromLatin1(f->metaObject()->className()); });
        connect(&ViewChanges::instance(), &ViewChanges::left, &watch, [&](Form* f) { seen << "left " + QString::fromLatin1(f->metaObject()->className()); });
        auto& derde = Screens::byName<frmDerde>();
        demo.onStandaard = [&] {
            derde.show();
            QCOMPARE(demo.state(), Form::State::Shown);
            if (thenOld == QLatin1String("unload"))
                demo.unload();
            else if (thenOld == QLatin1String("hide"))
                demo.hide();
        };
        demo.cmdStandaard->click();
        QCOMPARE(seen, views);

        QCOMPARE(derde.widget(), inView);
        QVERIFY(inView->isVisible());
        QCOMPARE(inView->windowTitle(), QStringLiteral("Derde"));
        QCOMPARE(inView->palette().color(QPalette::Window), Colour::LightBlue);
        QStringList names;
        for (const QObject* o : inView->findChildren<QObject*>())
            names << o->objectName();
        names.removeAll(QString());
        QCOMPARE(names, (QStringList{"designArea", "Label1", "cmdEerste", "cmdTweede"}));
        QCOMPARE(QApplication::focusWidget(), derde.cmdEerste.get());

        QTest::qWait(50);
        int visible = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            visible += w->isVisible();
        QCOMPARE(visible, windowsInView);
        QCOMPARE(QApplication::activeWindow(), inView);
        if (windowsInView == 1)
            return;
        // The old screen in a window of its own, as it was left.
        QCOMPARE(demo.state(), Form::State::Shown);
        QCOMPARE(demo.widget()->windowTitle(), QStringLiteral("Demo"));
        QVERIFY(demo.widget()->isMaximized());
        demo.show();
        QTRY_COMPARE(QApplication::activeWindow(), demo.widget());
        QVERIFY(demo.txtNaam->isAncestorOf(QApplication::focusWidget()));
    }

    // The text cursor stops blinking when nobody types or clicks, and blinks again at once
    // when somebody does.
    void cursorComesToRest()
    {
        const int blinking = QApplication::cursorFlashTime();
        QVERIFY(blinking > 0);
        Program::restCursorAfter(100);
        auto& demo = Screens::byName<frmDemo>();
        demo.show();
        QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
        QTest::keyClick(demo.txtNaam.get(), Qt::Key_A);
        QCOMPARE(QApplication::cursorFlashTime(), blinking);
        QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
        QTest::mouseClick(demo.Text1.get(), Qt::LeftButton);
        QCOMPARE(QApplication::cursorFlashTime(), blinking);
        Program::restCursorAfter(10000);
        QCOMPARE(QApplication::cursorFlashTime(), blinking);
    }

    void timerFiresOneIntervalAfterLoad()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.timerInterval = 200;
        QElapsedTimer clock;
        clock.start();
        demo.show();
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("tick")), 2000);
        QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
    }

    void loadRunsNestedInsideTheHandler()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.onStandaard = [] {
            events << QStringLiteral("before");
            Screens::byName<frmAnder>().show();
            events << QStringLiteral("after");
        };
        demo.show();
        demo.cmdStandaard->click();
        QCOMPARE(events, (QStringList{QStringLiteral("load "), QStringLiteral("click"), QStringLiteral("before"),
                                      QStringLiteral("load ander"), QStringLiteral("after")}));
    }

    void accessByNameReachesPropertiesThroughQt()
    {
        QPointer<Form> slot;
        Screens::createAndShow<frmDemo>(slot);
        slot->control(QStringLiteral("Text1"))->setProperty("Text", QStringLiteral("a\r\nb"));
        QCOMPARE(slot->control(QStringLiteral("Text1"))->property("Text").toString(), QStringLiteral("a\r\nb"));
        QCOMPARE(static_cast<frmDemo*>(slot.data())->Text1->textEdit()->toPlainText(), QStringLiteral("a\nb"));

        QObject* button = slot->control(QStringLiteral("cmdKleur"));
        button->setProperty("Visible", false);
        button->setProperty("Enabled", false);
        QCOMPARE(button->property("Visible").toBool(), false);
        QCOMPARE(static_cast<QWidget*>(button)->isEnabled(), false);

        QObject* image = slot->control(QStringLiteral("Image1"));
        image->setProperty("Picture", QVariant::fromValue(Picture::load(picturePath)));
        QCOMPARE(image->property("Picture").value<Picture>().naturalSize(), QSize(40, 30));
    }

    void imageWithoutStretchTakesThePictureSize()
    {
        QWidget parent;
        Image stretched(&parent), natural(&parent);
        stretched.stretch()->setGeometry(0, 0, 217, 193);
        natural.setGeometry(24, 88, 217, 193);
        const Picture stip = Picture::load(picturePath);
        stretched.setPicture(stip);
        natural.setPicture(stip);
        QCOMPARE(stretched.geometry(), QRect(0, 0, 217, 193));
        QCOMPARE(natural.geometry(), QRect(24, 88, 40, 30));
    }

    void focusStartsOnTheFirstVisibleEnabledControlOfTheTabOrder()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.cmdStandaard->setVisible(false);
        demo.show();
        QCOMPARE(demo.widget()->focusWidget(), demo.txtNaam->lineEdit());
    }

    void accessKeysClickOnlyVisibleEnabledButtons()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.show();
        demo.widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(demo.widget()));
        QSignalSpy clicks(demo.cmdKleur.get(), &CommandButton::Click);

        QTest::keyClick(demo.widget(), Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(clicks.size(), 1);

        demo.cmdKleur->setEnabled(false);
        QTest::keyClick(demo.widget(), Qt::Key_W, Qt::AltModifier);
        demo.cmdKleur->setEnabled(true);
        demo.cmdKleur->setVisible(false);
        QTest::keyClick(demo.widget(), Qt::Key_W, Qt::AltModifier);
        QTest::qWait(250);
        QCOMPARE(clicks.size(), 1);
    }

    void singleLineFieldRefusesCharactersBeyondItsMaximum()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.show();
        QTest::keyClicks(demo.txtNaam->lineEdit(), QStringLiteral("Maximiliaantjes!"));
        QCOMPARE(demo.txtNaam->text(), QStringLiteral("Maximiliaantjes"));
    }

    void simpleComboBox_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("listIndex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("topRow"); // first entry in view

        QTest::newRow("typing moves the list, chooses nothing") << "type st" << 2 << 0 << -1 << "st" << 3;
        QTest::newRow("typing ignores letter case") << "type ME" << 2 << 0 << -1 << "ME" << 2;
        QTest::newRow("clicking an entry chooses it") << "click 1" << 0 << 1 << 1 << "dirigent" << 0;
        QTest::newRow("arrow down after typing chooses the entry in view") << "type st|down" << 2 << 1 << 3 << "stem" << 3;
        QTest::newRow("writing Text raises Change") << "write x" << 1 << 0 << -1 << "x" << 0;
        QTest::newRow("escape empties the field") << "type st|esc" << 3 << 0 << -1 << "" << 3;
        QTest::newRow("typing after a choice replaces the chosen text") << "click 1|type st" << 2 << 1 << -1 << "st" << 3;
        QTest::newRow("after writing Text the same entry can be chosen again") << "click 1|write |click 1" << 1 << 2 << 1 << "dirigent" << 0;
        QTest::newRow("page down after a choice moves on from the chosen entry") << "type st|click 0|pgdn" << 2 << 2 << 3 << "stem" << 0;
    }

    void simpleComboBox()
    {
        QFETCH(QString, action);
        QFETCH(int, changes);
        QFETCH(int, clicks);
        QFETCH(int, listIndex);
        QFETCH(QString, text);
        QFETCH(int, topRow);

        QWidget window;
        window.resize(400, 300);
        ComboBox combo(&window);
        combo.setGeometry(0, 0, 200, 90);
        for (const char* word : {"alt", "dirigent", "metronoom", "stem", "stemvork", "tenor", "viool"})
            combo.AddItem(QString::fromLatin1(word));
        window.show();
        QSignalSpy change(&combo, &ComboBox::Change), click(&combo, &ComboBox::Click);

        for (const QString& step : action.split(QLatin1Char('|'))) {
            const QString arg = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("type")))
                QTest::keyClicks(combo.editField(), arg);
            else if (step == QLatin1String("down"))
                QTest::keyClick(combo.editField(), Qt::Key_Down);
            else if (step == QLatin1String("pgdn"))
                QTest::keyClick(combo.editField(), Qt::Key_PageDown);
            else if (step == QLatin1String("esc"))
                QTest::keyClick(combo.editField(), Qt::Key_Escape);
            else if (step.startsWith(QLatin1String("click"))) {
                QTest::mouseClick(combo.list()->viewport(), Qt::LeftButton, {}, combo.itemRect(arg.toInt()).center());
            } else if (step.startsWith(QLatin1String("write")))
                combo.setText(arg);
        }
        QCOMPARE(change.size(), changes);
        QCOMPARE(click.size(), clicks);
        QCOMPARE(combo.listIndex(), listIndex);
        QCOMPARE(combo.text(), text);
        QCOMPARE(combo.list()->indexAt(QPoint(2, 2)).row(), topRow);
    }

    // The answer is Yes only when "Ja" was pressed: Esc, and a box closed without a button,
    // answer No. The window system's close command changes nothing.
    void yesNoBox_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("Ja") << "&Ja" << 6;
        QTest::newRow("Nee") << "&Nee" << 7;
        QTest::newRow("Esc") << "Esc" << 7;
        QTest::newRow("closed with no button") << "" << 7;
        QTest::newRow("close command, then Nee") << "close" << 7;
    }

    void yesNoBox()
    {
        QFETCH(QString, answer);
        QFETCH(int, result);
        BoxAnswer seen;
        if (answer == QLatin1String("Esc") || answer == QLatin1String("close")) {
            QTimer::singleShot(50, [answer] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                if (answer == QLatin1String("Esc")) {
                    QTest::keyClick(box, Qt::Key_Escape);
                    // A box that ignored Esc is answered Yes, so the test ends.
                    QTimer::singleShot(100, [box = QPointer<QMessageBox>(qobject_cast<QMessageBox*>(box))] {
                        if (box && box->isVisible())
                            box->buttons().front()->click();
                    });
                    return;
                }
                QVERIFY(!box->close());
                QTimer::singleShot(50, [box] {
                    QVERIFY(box->isVisible());
                    answerNextBox(QStringLiteral("&Nee"));
                });
            });
        } else {
            answerNextBox(answer, &seen);
        }
        QCOMPARE(MsgBox::yesNo(QStringLiteral("Ben je zeker dat je wil stoppen ?"), QStringLiteral("Spijtig - berichtje")), result);
        if (seen.seen)
            QCOMPARE(seen.caption, QStringLiteral("Spijtig - berichtje"));
    }

    // A box waits for its answer in view: the window manager may minimise or maximise it
    // (it offers buttons the box does not ask for), and it comes straight back, normal size,
    // on top and with the keyboard. Both kinds of box.
    void boxComesBackInView_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("state");
        QTest::newRow("question, minimised") << true << int(Qt::WindowMinimized);
        QTest::newRow("question, maximised") << true << int(Qt::WindowMaximized);
        QTest::newRow("failure box, minimised") << false << int(Qt::WindowMinimized);
    }

    void boxComesBackInView()
    {
        QFETCH(bool, question);
        QFETCH(int, state);
        bool back = false;
        Qt::WindowFlags flags;
        QTimer::singleShot(50, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            flags = box->windowFlags();
            box->setWindowState(Qt::WindowState(state));
            QTimer::singleShot(100, [&, box] {
                back = box->isVisible() && box->windowState() == Qt::WindowNoState
                       && QApplication::activeWindow() == box;
                answerNextBox(question ? QStringLiteral("&Nee") : QStringLiteral("OK"));
            });
        });
        if (question)
            QCOMPARE(MsgBox::yesNo(QStringLiteral("?"), QStringLiteral("t")), 7);
        else
            MsgBox::ok(QStringLiteral("!"));
        QVERIFY(back);
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(!flags.testFlag(button));
    }

    // A box's text and buttons are screen text, zoomed with the screens.
    void boxTextZooms_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("design") << 1.0;
        QTest::newRow("1920x1080") << 1.75;
    }

    void boxTextZooms()
    {
        QFETCH(qreal, zoom);
        Layout::setZoom(zoom);
        const int pixels = Layout::font(14.25).pixelSize(); // as the lesson texts
        int textPixels = 0, buttonPixels = 0, buttonHeight = 0;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            textPixels = QFontInfo(label->font()).pixelSize();
            buttonPixels = QFontInfo(box->buttons().front()->font()).pixelSize();
            buttonHeight = box->buttons().front()->height();
            answerNextBox(QStringLiteral("&Nee"));
        });
        MsgBox::yesNo(QStringLiteral("Ben je zeker dat je wil stoppen ?"), QStringLiteral("Spijtig - berichtje"));
        Layout::setZoom(1.0);
        QCOMPARE(textPixels, pixels);
        QCOMPARE(buttonPixels, pixels);
        QVERIFY2(buttonHeight > pixels, qPrintable(QString::number(buttonHeight)));
    }

    // Whatever a handler throws takes the failure path: the box naming it, then the end of
    // the run with status 1. The handler's later steps never run.
    void failureInAHandlerShowsTheBoxAndEndsTheRun_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("named");
        QTest::newRow("a picture missing") << 0 << "/nergens/kat1.gif";
        QTest::newRow("out of memory") << 1 << "geheugen";
        QTest::newRow("system error") << 2 << "Resource temporarily unavailable";
        QTest::newRow("standard exception") << 3 << "vector::_M_range_check";
        QTest::newRow("anything else") << 4 << "Onbekende fout";
    }

    void failureInAHandlerShowsTheBoxAndEndsTheRun()
    {
        QFETCH(int, kind);
        QFETCH(QString, named);
        auto& demo = Screens::byName<frmDemo>();
        demo.onStandaard = [kind] {
            events << QStringLiteral("first step");
            switch (kind) {
            case 0:
                Picture::load(QStringLiteral("/nergens/kat1.gif"));
                break;
            case 1:
                throw std::bad_alloc();
            case 2:
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "thread");
            case 3:
                (void)std::vector<int>().at(3);
                break;
            default:
                throw 42;
            }
            events << QStringLiteral("later step");
        };
        demo.show();
        BoxAnswer seen;
        answerNextBox(QStringLiteral("OK"), &seen);
        demo.cmdStandaard->click();

        QVERIFY(seen.seen);
        QCOMPARE(seen.caption, QStringLiteral("Toonland2"));
        QVERIFY2(seen.text.contains(named), qPrintable(seen.text));
        QVERIFY(seen.flags.testFlag(Qt::WindowStaysOnTopHint)); // above every screen, the splash too
        QVERIFY(!seen.flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(events.contains(QStringLiteral("first step")));
        QVERIFY(!events.contains(QStringLiteral("later step")));
        QVERIFY(Program::hasEnded());
        QCOMPARE(Program::exitCode(), 1);
        QCOMPARE(demo.state(), Form::State::Unloaded);

        // Once ended, no further handler runs.
        Program::dispatch([] { events << QStringLiteral("too late"); });
        QVERIFY(!events.contains(QStringLiteral("too late")));
    }

    // While the failure box is up nothing else runs: not the screen's timer, which would
    // otherwise end the run under the box with status 0.
    void failureBoxHoldsOffTimers()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.timerInterval = 30;
        demo.onLoad = [] { Picture::load(QStringLiteral("/nergens/kat1.gif")); };
        QTimer::singleShot(400, [] { answerNextBox(QStringLiteral("OK")); });
        Program::dispatch([&] { demo.show(); });
        QVERIFY(!events.contains(QStringLiteral("tick")));
        QCOMPARE(Program::exitCode(), 1);
    }

    // A failing handler raised by another stops the outer one too: its later steps never
    // run, neither when raised directly (Change raised by writing Text) nor when it ran in
    // the event loop of a message box the outer handler waits on.
    void failureInANestedHandlerStopsTheOuterOne_data()
    {
        QTest::addColumn<bool>("insideABox");
        QTest::newRow("raised by writing Text") << false;
        QTest::newRow("while the outer handler waits on a box") << true;
    }

    void failureInANestedHandlerStopsTheOuterOne()
    {
        QFETCH(bool, insideABox);
        auto& demo = Screens::byName<frmDemo>();
        const auto failing = [] { Picture::load(QStringLiteral("/nergens/kat1.gif")); };
        if (insideABox) {
            demo.timerInterval = 30;
            demo.onTick = failing;
        } else {
            demo.onChange = failing;
        }
        demo.show();
        BoxAnswer failure;
        demo.onStandaard = [&] {
            events << QStringLiteral("before");
            if (insideABox) {
                // The failure box comes up over this one; the run ends when it is closed.
                QTimer::singleShot(200, [&] {
                    answerNextBox(QStringLiteral("OK"), &failure);
                    QTimer::singleShot(100, [] { answerNextBox(QStringLiteral("OK")); });
                });
                MsgBox::ok(QStringLiteral("wacht"));
            } else {
                answerNextBox(QStringLiteral("OK"), &failure);
                demo.cboZoek->setText(QStringLiteral("x"));
            }
            events << QStringLiteral("after");
        };
        demo.cmdStandaard->click();
        QTRY_VERIFY(Program::hasEnded());
        QVERIFY(failure.seen);
        QCOMPARE(failure.caption, QStringLiteral("Toonland2"));
        QVERIFY(events.contains(QStringLiteral("before")));
        QVERIFY2(!events.contains(QStringLiteral("after")), qPrintable(events.join(',')));
        QCOMPARE(Program::exitCode(), 1);
        QCOMPARE(events.filter(QStringLiteral("load")).size(), 1); // the screen was not loaded again
    }

    // A screen hidden by its own handler is released when the outermost handler ends, never
    // inside the event loop of a box the handler waits on: the handler still uses its screen
    // and its controls after the box.
    void hiddenScreenOutlivesTheBoxOfItsHandler()
    {
        QPointer<Form> slot;
        QPointer<frmDemo> created = &Screens::createAndShow<frmDemo>(slot);
        bool usable = false;
        created->onStandaard = [&] {
            QPointer<QWidget> button = created->cmdStandaard.get();
            created->hide();
            QTimer::singleShot(150, [] { answerNextBox(QStringLiteral("OK")); });
            MsgBox::ok(QStringLiteral("Sorry"));
            usable = created && button && created->state() == Form::State::Hidden
                     && created->cmdStandaard.get() == button.data();
        };
        created->cmdStandaard->click();
        QVERIFY(usable);
        QTRY_VERIFY(created.isNull()); // released once the handler was done
    }

    // A window manager that offers a minimise or restore button anyway: the screen comes
    // back maximised, and closing it changes nothing.
    void screenStaysMaximisedAndOpen()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.show();
        QWidget* window = demo.widget();
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        window->setWindowState(Qt::WindowMinimized);
        QTRY_COMPARE(window->windowState(), Qt::WindowMaximized);
        window->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(window->windowState(), Qt::WindowMaximized);
        QVERIFY(!window->close());
        QCOMPARE(demo.state(), Form::State::Shown);
        // No minimise, maximise or close button is asked for, and no system menu.
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(!flags.testFlag(button));
    }

    // A metafile picture is played once per size and then drawn from that rendering: the
    // picture is the one played in place, over the screen's colour, at each size asked for
    // (only the smoothing of a few edge pixels may differ).
    void metafileDrawnAsPlayedInPlace()
    {
        const QString file = QStringLiteral(":/pictures/frmorkest6e2.Image2.wmf");
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const wmf::Metafile direct = wmf::Metafile::parse(f.readAll(), nullptr);
        QVERIFY(!direct.isNull() && direct.paintsOnlyOver());
        const Picture picture = Picture::load(file);
        for (const QSize size : {QSize(297, 193), QSize(297, 193), QSize(120, 90)}) {
            QImage viaPicture(size + QSize(20, 20), QImage::Format_RGB32), inPlace(viaPicture.size(), QImage::Format_RGB32);
            viaPicture.fill(Colour::LightGreen);
            inPlace.fill(Colour::LightGreen);
            const QRect target(QPoint(10, 10), size);
            QPainter a(&viaPicture);
            picture.paint(a, target);
            a.end();
            QPainter b(&inPlace);
            b.setRenderHint(QPainter::Antialiasing);
            direct.paint(b, target);
            b.end();
            int differing = 0;
            for (int y = 0; y < inPlace.height(); ++y) {
                for (int x = 0; x < inPlace.width(); ++x) {
                    const QRgb p = viaPicture.pixel(x, y), q = inPlace.pixel(x, y);
                    differing += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                           std::abs(qBlue(p) - qBlue(q))}) > 8;
                }
            }
            QVERIFY2(differing * 200 < inPlace.width() * inPlace.height(),
                     qPrintable(QStringLiteral("%1x%2: %3 pixels differ").arg(size.width()).arg(size.height()).arg(differing)));
        }
    }

    void garbagePictureIsAFailure()
    {
        QVERIFY_THROWS_EXCEPTION(PlatformFailure, Picture::load(garbagePicture()));
    }

    // A screen's pictures decoded side by side: each as loaded alone, in the order asked, and
    // a failure names the first file of the list that fails, as one after another would.
    void picturesOfAScreenTogether()
    {
        const QString kapot = garbagePicture();
        const QString missing = dir.filePath(QStringLiteral("weg.gif"));
        const QString builtIn = QStringLiteral(":/pictures/frmorkest6e2.Image2.wmf");

        const QList<Picture> pictures = Picture::loadAll({picturePath, builtIn, picturePath, picturePath});
        QCOMPARE(pictures.size(), 4);
        QCOMPARE(pictures[0].naturalSize(), QSize(40, 30));
        QVERIFY(pictures[1].isVector());
        QCOMPARE(pictures[3].naturalSize(), QSize(40, 30));
        QVERIFY(Picture::loadAll({}).isEmpty());

        const std::pair<QStringList, QString> failing[] = {
            {{picturePath, missing, kapot, picturePath}, missing},
            {{kapot, picturePath, missing}, kapot},
        };
        for (const auto& [list, named] : failing) {
            try {
                Picture::loadAll(list);
                QFAIL("no failure");
            } catch (const PlatformFailure& failure) {
                QVERIFY2(failure.message().endsWith(named), qPrintable(failure.message()));
            }
        }
    }

    // Twips and points to pixels, at the design zoom and one step up; the zoom chosen for
    // a display is the largest quarter step that fits 800×600 onto it, or below 1 the
    // largest twentieth.
    void layoutUnits_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("design") << 1.0 << 11895 << 793 << 18.0 << 24;
        QTest::newRow("design, small font") << 1.0 << 15 << 1 << 9.75 << 13;
        QTest::newRow("zoom 1.25") << 1.25 << 11895 << 991 << 18.0 << 30;
    }

    void layoutUnits()
    {
        QFETCH(qreal, zoom);
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QFETCH(qreal, points);
        QFETCH(int, fontPixels);
        Layout::setZoom(zoom);
        const int px = Layout::px(twips);
        const int fp = Layout::font(points).pixelSize();
        Layout::setZoom(1.0);
        QCOMPARE(px, pixels);
        QCOMPARE(fp, fontPixels);
    }

    void zoomForADisplay_data()
    {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("800x600") << QSize(800, 600) << 1.0;
        QTest::newRow("smaller than the design: below 1") << QSize(640, 480) << 0.8;
        QTest::newRow("a little smaller") << QSize(790, 590) << 0.95;
        QTest::newRow("1024x768") << QSize(1024, 768) << 1.25;
        QTest::newRow("1920x1080, height decides") << QSize(1920, 1080) << 1.75;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.5;
    }

    void zoomForADisplay()
    {
        QFETCH(QSize, display);
        QFETCH(qreal, zoom);
        QCOMPARE(Layout::zoomFor(display), zoom);
    }

    // Scroll bars grow with the zoom, or a 4K display gets a sliver beside a large text.
    void scrollBarsZoom()
    {
        std::unique_ptr<QStyle> style(Layout::zoomedStyle());
        const int plain = style->pixelMetric(QStyle::PM_ScrollBarExtent);
        Layout::setZoom(2.0);
        const int zoomed = style->pixelMetric(QStyle::PM_ScrollBarExtent);
        Layout::setZoom(1.0);
        QVERIFY(plain > 0);
        QCOMPARE(zoomed, 2 * plain);
    }

    // Size-to-text keeps left and top and takes the caption's size; a phrase-per-line label
    // breaks at its runs of spaces but keeps its caption as written.
    void labelOptions()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.show();
        Label* titel = demo.lblTitel;
        titel->sizeToText();
        QCOMPARE(titel->pos(), QPoint(Layout::px(360), 0));
        QCOMPARE(titel->size(), titel->sizeHint());
        QVERIFY(titel->width() < Layout::px(11175));

        const QString caption = QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' ')) + QStringLiteral("Tot ziens");
        Label* other = demo.lblTitel;
        other->phrasePerLine(10);
        other->setCaption(caption);
        QCOMPARE(other->caption(), caption);
        QCOMPARE(other->text(), QStringLiteral("Fijn zo !\nTot ziens"));
        other->setCaption(QStringLiteral("a") + QString(9, QLatin1Char(' ')) + QStringLiteral("b"));
        QVERIFY(!other->text().contains(QLatin1Char('\n'))); // shorter runs stay spaces
    }

    void joiningPaths_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("joined");
        QTest::newRow("folder") << "/opt/tonivers2" << "\\Beeld\\kat1.gif" << "/opt/tonivers2/Beeld/kat1.gif";
        QTest::newRow("two pieces") << "/opt/tonivers2" << QString("\\Geluid") + "\\radetsky.mid" << "/opt/tonivers2/Geluid/radetsky.mid";
        QTest::newRow("root doubles the separator") << "/" << "\\Data\\Lijst.txt" << "//Data/Lijst.txt";
        QTest::newRow("a backslash in the base is a character") << "/srv/les\\6" << "\\Beeld\\kat1.gif"
                                                                << "/srv/les\\6/Beeld/kat1.gif";
    }

    void joiningPaths()
    {
        QFETCH(QString, base);
        QFETCH(QString, relative);
        QFETCH(QString, joined);
        QCOMPARE(ContentPaths::join(base, relative), joined);
    }

    void storedFileName()
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Geluid/map.mid")));
        auto touch = [&](const QString& name) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        touch(QStringLiteral("Geluid/radetsky.mid"));
        touch(QStringLiteral("Geluid/CANCAN.MID"));
        touch(QStringLiteral("Geluid/.verborgen.mid"));
        const auto stored = [&](const char* rel) { return ContentPaths::storedFileName(dir.filePath(QString::fromLatin1(rel))); };
        QCOMPARE(stored("Geluid/radetsky.mid"), QStringLiteral("radetsky.mid"));
        QCOMPARE(stored("Geluid/RADETSKY.MID").compare(QStringLiteral("radetsky.mid"), Qt::CaseSensitive) == 0, false);
        QVERIFY(stored("Geluid/cancan.mid") != QStringLiteral("cancan.mid"));
        QCOMPARE(stored("Geluid/ontbreekt.mid"), QString());
        QCOMPARE(stored("Geluid/map.mid"), QString());
        QCOMPARE(stored("Geluid/.verborgen.mid"), QString());
    }

    void demonstrationScreenshot()
    {
        auto& demo = Screens::byName<frmDemo>();
        demo.show();
        demo.cmdKleur->setEnabled(true);
        demo.widget()->resize(800, 600);
        const QImage shot = demo.widget()->grab().toImage();
        QDir().mkpath(QStringLiteral("artifacts"));
        shot.save(QStringLiteral("artifacts/framework-demo.png"));
        // The coloured button is filled with its colour; the stretched picture fills its frame.
        const QRect kleur = demo.cmdKleur->geometry();
        QCOMPARE(shot.pixelColor(kleur.left() + 6, kleur.top() + 4).rgb() & 0xF0F0F0, Colour::LightBlue.rgb() & 0xF0F0F0);
        const QRect beeld = demo.Image1->geometry();
        QCOMPARE(shot.pixelColor(beeld.center()), QColor(Qt::magenta));
        QCOMPARE(shot.pixelColor(beeld.right() - 3, beeld.bottom() - 3), QColor(Qt::magenta));
        QCOMPARE(shot.pixelColor(beeld.topLeft()), QColor(Qt::black));
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestFramework)
#include "test_framework.moc"
