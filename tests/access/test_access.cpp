// Every child: each visible control has a name and a role for a screen reader, and the
// pictures and labels a child clicks are reached and pressed with the keyboard alone.

#include "frmeinde.h"
#include "frmgebruik.h"
#include "frmhelp.h"
#include "frminfo.h"
#include "frminfo2.h"
#include "frminleiding.h"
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
#include "frmorkest6e8.h"
#include "frmorkest6e9.h"
#include "frmorkest6f.h"
#include "frmorkest6f2.h"
#include "frmorkest6f3.h"
#include "frmorkest6f4.h"
#include "frmorkest6f5.h"
#include "frmorkest6f5b.h"
#include "frmorkest6f6.h"
#include "frmorkest6f7.h"
#include "frmorkest7d.h"
#include "frmorkest8d.h"
#include "frmorkest9d.h"
#include "lessonrun.h"
#include "mediaplayer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

struct Screen {
    const char* type;
    Form& (*show)();
};

template <class T>
constexpr Screen screen(const char* type)
{
    return {type, [] () -> Form& { return Go::createAndShow<T>(); }};
}

// The listening screen as a child reaches it, with the orchestrion's picture and its
// inside-view button in place.
Form& orchestrion()
{
    start().txtOrkest1->setText(QStringLiteral("6"));
    Go::createAndShow<frmOrkest8d>().cmdEinde->click();
    return *start().eenForm;
}

const Screen Screens_[] = {
    screen<frmInfo>("frmInfo"), screen<frmInfo2>("frmInfo2"), screen<frmGebruik>("frmGebruik"),
    screen<frmInleiding>("frmInleiding"), screen<frmEinde>("frmEinde"), screen<frmLijst>("frmLijst"),
    screen<frmHelp>("frmHelp"), screen<frmOrkest5>("frmOrkest5"), screen<frmOrkest6d>("frmOrkest6d"),
    screen<frmOrkest6e>("frmOrkest6e"), screen<frmOrkest6e2>("frmOrkest6e2"), screen<frmOrkest6e3>("frmOrkest6e3"),
    screen<frmOrkest6e4>("frmOrkest6e4"), screen<frmOrkest6e5>("frmOrkest6e5"), screen<frmOrkest6e6>("frmOrkest6e6"),
    screen<frmOrkest6e7>("frmOrkest6e7"), screen<frmOrkest6e8>("frmOrkest6e8"), screen<frmOrkest6e9>("frmOrkest6e9"),
    screen<frmOrkest6e10>("frmOrkest6e10"), screen<frmOrkest6f>("frmOrkest6f"), screen<frmOrkest6f2>("frmOrkest6f2"),
    screen<frmOrkest6f3>("frmOrkest6f3"), screen<frmOrkest6f4>("frmOrkest6f4"), screen<frmOrkest6f5>("frmOrkest6f5"),
    screen<frmOrkest6f5b>("frmOrkest6f5b"), screen<frmOrkest6f6>("frmOrkest6f6"), screen<frmOrkest6f7>("frmOrkest6f7"),
    screen<frmOrkest7d>("frmOrkest7d"), screen<frmOrkest8d>("frmOrkest8d"), {"frmOrkest9d", orchestrion},
};

Form& showScreen(const QString& type)
{
    if (type == QLatin1String("frmStart")) {
        start().show();
        return start();
    }
    for (const Screen& s : Screens_)
        if (type == QLatin1String(s.type))
            return s.show();
    qFatal("no screen %s", qPrintable(type));
}

QAccessibleInterface* accessible(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void init() { LessonRun::restart(); }
    void cleanupTestCase() { Screens::destroyAll(); }

    void everyControlHasANameAndRole_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("frmStart") << "frmStart";
        for (const Screen& s : Screens_)
            QTest::newRow(s.type) << QString::fromLatin1(s.type);
    }

    void everyControlHasANameAndRole()
    {
        QFETCH(QString, type);
        Form& shown = showScreen(type);
        QWidget* window = shown.widget();
        QAccessibleInterface* w = accessible(window);
        QCOMPARE(w->role(), QAccessible::Window);
        QCOMPARE(w->text(QAccessible::Name), window->windowTitle());

        const auto named = [&](QObject* o, QAccessible::Role role, const QString& what) {
            QAccessibleInterface* a = accessible(o);
            QVERIFY2(a, qPrintable(what));
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what + " has no name"));
            QVERIFY2(a->role() == role, qPrintable(what + QStringLiteral(" has role %1").arg(int(a->role()))));
        };
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(window))
                continue;
            const QString what = type + QLatin1Char('.') + c->objectName();
            const bool pressable = c->property("pressable").toBool();
            if (auto* b = qobject_cast<CommandButton*>(c)) {
                named(b, QAccessible::Button, what);
                QVERIFY2(!accessible(b)->text(QAccessible::Name).contains(QLatin1Char('&')), qPrintable(what));
            } else if (qobject_cast<Image*>(c)) {
                named(c, pressable ? QAccessible::Button : QAccessible::Graphic, what);
            } else if (auto* l = qobject_cast<Label*>(c)) {
                if (l->caption().isEmpty() && !pressable)
                    continue; // shows nothing yet (the voice types' work line before a click)
                named(c, pressable ? QAccessible::Button : QAccessible::StaticText, what);
            } else if (auto* t = qobject_cast<TextBox*>(c)) {
                QWidget* editor = t->textEdit() ? static_cast<QWidget*>(t->textEdit()) : t->lineEdit();
                named(editor, QAccessible::EditableText, what);
            }
        }
    }

    // Headings name the body texts; a picture says what it shows.
    void namesSayWhatTheyAre()
    {
        auto& page = Go::createAndShow<frmOrkest6e4>();
        QCOMPARE(accessible(page.Text1->textEdit())->text(QAccessible::Name),
                 QStringLiteral("Een woordje uitleg over het STEMMEN :"));
        QCOMPARE(accessible(page.Image1.get())->text(QAccessible::Name),
                 QStringLiteral("dirigent met zijn hoed op de grond"));
        start().show();
        QCOMPARE(accessible(start().txtNaam->lineEdit())->text(QAccessible::Name).isEmpty(), false);
    }

    // Tab reaches the control a child would click, after the screen's own first control;
    // Space or Enter then does what the click does.
    void keyboardRoad_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("then"); // the screen in view after, or the effect file playing
        QTest::newRow("menu: 8. Onze stem ?") << "frmOrkest5" << "Command2" << int(Qt::Key_Space) << "frmOrkest6f";
        QTest::newRow("page 1: Verder") << "frmOrkest6e" << "cmdEinde" << int(Qt::Key_Return) << "frmOrkest6e2";
        QTest::newRow("page 3: the score") << "frmOrkest6e3" << "Image1" << int(Qt::Key_Space) << "frmOrkest6e7";
        QTest::newRow("page 4: the conductor") << "frmOrkest6e4" << "Image1" << int(Qt::Key_Return) << "frmOrkest6e5";
        QTest::newRow("metronome: 90") << "frmOrkest6e5" << "lbl90" << int(Qt::Key_Space) << "metronoom92.mid";
        QTest::newRow("tuning fork: C") << "frmOrkest6e6" << "lblC" << int(Qt::Key_Enter) << "stemvorkc.mid";
        QTest::newRow("gallery: the vibraphone") << "frmOrkest7d" << "pic10" << int(Qt::Key_Space) << "frmOrkest8d";
        QTest::newRow("voice page 5: the drawing") << "frmOrkest6f5" << "Image2" << int(Qt::Key_Space) << "frmOrkest6f5b";
        QTest::newRow("voice types: the tenor") << "frmOrkest6f5b" << "pic4" << int(Qt::Key_Space) << "tenor.mp3";
        QTest::newRow("score gallery: Verder") << "frmOrkest6e7" << "cmdEinde" << int(Qt::Key_Space) << "frmOrkest6e8";
    }

    void keyboardRoad()
    {
        QFETCH(QString, type);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, then);
        Form& shown = showScreen(type);
        QWidget* window = shown.widget();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QWidget* first = window->focusWidget();
        QWidget* target = static_cast<QWidget*>(shown.control(control));
        for (int presses = 0; presses < 40 && window->focusWidget() != target; ++presses)
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), target);
        if (target->property("pressable").toBool())
            QVERIFY(first != target); // pictures and labels come after the screen's own order
        QTest::keyClick(target, Qt::Key(key));
        if (then.endsWith(QLatin1String(".mid")) || then.endsWith(QLatin1String(".mp3"))) {
            QVERIFY(start().MediaPlayer2->player().fileName().endsWith(QLatin1Char('/') + then));
            QCOMPARE(start().MediaPlayer2->player().playState(), sound::MediaPlayer::Playing);
        } else {
            QTRY_COMPARE(LessonRun::visibleScreens(), QStringList{then});
        }
    }

    // On a display larger than the design, the screen stands in the middle of its window.
    void designAreaIsCentred()
    {
        auto& page = Go::createAndShow<frmOrkest6e>();
        page.widget()->setWindowState(Qt::WindowNoState);
        page.widget()->resize(1200, 900);
        QWidget* area = page.widget()->findChild<QWidget*>(QStringLiteral("designArea"));
        QVERIFY(area);
        QTRY_COMPARE(area->geometry().center(), page.widget()->rect().center());
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestAccess)
#include "test_access.moc"
