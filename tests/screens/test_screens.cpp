// Every screen's controls against the screens' design tables (screens.txt): kind, caption,
// box in twips, colours, font, visibility and place in the tab order, in the order the
// controls are made (later ones lie over earlier ones).
//
// The screens are laid out at a zoom of 15, one pixel a twip, so a box that is one twip off
// shows; at the design size most such slips round away.

#include "frmeinde.h"
#include "frmgebruik.h"
#include "frmhelp.h"
#include "frminfo.h"
#include "frminfo2.h"
#include "frminleiding.h"
#include "frmintro.h"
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

#include <QFile>
#include <QtTest>

namespace {

constexpr int Zoom = Layout::TwipsPerPixel;

struct Screen {
    const char* type;
    Form& (*show)();
};

template <class T>
constexpr Screen screen(const char* type)
{
    return {type, []() -> Form& {
                T& s = Screens::byName<T>();
                s.show();
                return s;
            }};
}

const Screen All[] = {
    screen<frmIntro>("frmIntro"), screen<frmInleiding>("frmInleiding"), screen<frmStart>("frmStart"),
    screen<frmEinde>("frmEinde"), screen<frmOrkest5>("frmOrkest5"), screen<frmOrkest6e>("frmOrkest6e"),
    screen<frmOrkest6e2>("frmOrkest6e2"), screen<frmOrkest6e3>("frmOrkest6e3"), screen<frmOrkest6e4>("frmOrkest6e4"),
    screen<frmOrkest6e5>("frmOrkest6e5"), screen<frmOrkest6e6>("frmOrkest6e6"), screen<frmOrkest6e7>("frmOrkest6e7"),
    screen<frmOrkest6e8>("frmOrkest6e8"), screen<frmOrkest6e9>("frmOrkest6e9"), screen<frmOrkest6e10>("frmOrkest6e10"),
    screen<frmOrkest6d>("frmOrkest6d"), screen<frmOrkest7d>("frmOrkest7d"), screen<frmOrkest8d>("frmOrkest8d"),
    screen<frmOrkest9d>("frmOrkest9d"), screen<frmOrkest6f>("frmOrkest6f"), screen<frmOrkest6f2>("frmOrkest6f2"),
    screen<frmOrkest6f3>("frmOrkest6f3"), screen<frmOrkest6f4>("frmOrkest6f4"), screen<frmOrkest6f5>("frmOrkest6f5"),
    screen<frmOrkest6f5b>("frmOrkest6f5b"), screen<frmOrkest6f6>("frmOrkest6f6"), screen<frmOrkest6f7>("frmOrkest6f7"),
    screen<frmLijst>("frmLijst"), screen<frmHelp>("frmHelp"), screen<frmInfo>("frmInfo"), screen<frmInfo2>("frmInfo2"),
    screen<frmGebruik>("frmGebruik"),
};

// The kinds of control a screen table names; everything else inside a control is its own.
QString kindOf(const QWidget* w)
{
    for (const char* kind : {"Label", "TextBox", "CommandButton", "Image", "ComboBox", "ListBox", "Frame"}) {
        if (QLatin1String(w->metaObject()->className()) == QLatin1String(kind))
            return QString::fromLatin1(kind);
    }
    return {};
}

QString hex(const QColor& c)
{
    return c.name(QColor::HexRgb).toUpper();
}

QString caption(const QWidget* w)
{
    QString text;
    if (auto* label = qobject_cast<const Label*>(w))
        text = label->caption();
    else if (auto* button = qobject_cast<const QPushButton*>(w))
        text = button->text();
    else
        return QStringLiteral("-");
    return QLatin1Char('"') + text.replace(QLatin1String("\r\n"), QLatin1String("\\n")) + QLatin1Char('"');
}

QString box(const QWidget* w)
{
    // A register is never placed: it has no box of its own.
    if (!w->testAttribute(Qt::WA_Moved))
        return QStringLiteral("-");
    const QRect g = w->geometry();
    return QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// A coloured button is filled with its colour, a standard one is drawn by the style. Read
// from a point inside the left edge, away from the caption, with the button enabled.
QString buttonFill(QPushButton* b)
{
    const bool enabled = b->isEnabled();
    b->setEnabled(true);
    const QColor seen = b->grab(QRect(3 * Zoom, b->height() / 2, 1, 1)).toImage().pixelColor(0, 0);
    b->setEnabled(enabled);
    for (const QColor& named : {Colour::LightGreen, Colour::LightYellow, Colour::LightGrey, Colour::LightBlue,
                                Colour::LightCyan, Colour::Teal, Colour::Yellow, Colour::Green, Colour::BrightGreen,
                                Colour::DarkGreen, Colour::Red, Colour::DarkRed, Colour::Blue, Colour::Purple}) {
        if (seen == named)
            return hex(named);
    }
    return QStringLiteral("standard");
}

QString colours(QWidget* w)
{
    if (auto* b = qobject_cast<QPushButton*>(w))
        return buttonFill(b);
    if (!w->autoFillBackground())
        return QStringLiteral("-");
    // As set, whatever the look of a disabled control.
    const QPalette& p = w->palette();
    return hex(p.color(QPalette::Active, QPalette::Window)) + QLatin1Char('/')
        + hex(p.color(QPalette::Active, QPalette::WindowText));
}

QString font(const QWidget* w)
{
    if (qobject_cast<const Image*>(w))
        return QStringLiteral("-");
    const QFont f = w->font();
    if (f.pixelSize() <= 0)
        return QStringLiteral("toolkit");
    const qreal points = f.pixelSize() * 72.0 / Layout::DotsPerInch / Zoom;
    QString text = QStringLiteral("%1 %2").arg(f.family() == QLatin1String("Liberation Sans") ? QStringLiteral("Arial") : f.family())
                       .arg(points);
    if (f.bold())
        text += QStringLiteral(" bold");
    if (f.underline())
        text += QStringLiteral(" underlined");
    return text;
}

QString flags(const QWidget* w)
{
    QStringList f{w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown")};
    if (!w->isEnabled())
        f << QStringLiteral("disabled");
    return f.join(QLatin1Char(' '));
}

// The controls of the screen's table, in the order they were made, frames' contents after
// their frame.
void controlsOf(QWidget* parent, QList<QWidget*>& found)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || kindOf(w).isEmpty())
            continue;
        found << w;
        if (kindOf(w) == QLatin1String("Frame"))
            controlsOf(w, found);
    }
}

// Each control's place in the Tab order of its screen, counted from the one that has the
// focus when the screen is shown; the kinds that never take the focus, and the registers,
// have none.
QHash<QWidget*, int> tabPlaces(QWidget* area, const QList<QWidget*>& controls)
{
    const auto controlOf = [&](QWidget* w) {
        while (w && !controls.contains(w))
            w = w->parentWidget();
        return w;
    };
    QList<QWidget*> cycle;
    for (QWidget* w = area->nextInFocusChain(); w != area && area->isAncestorOf(w); w = w->nextInFocusChain()) {
        QWidget* control = controlOf(w);
        if (!(w->focusPolicy() & Qt::TabFocus) || !control || cycle.contains(control)
            || !control->testAttribute(Qt::WA_Moved))
            continue;
        const QString kind = kindOf(control);
        if (kind == QLatin1String("TextBox") || kind == QLatin1String("CommandButton")
            || kind == QLatin1String("ComboBox") || kind == QLatin1String("ListBox"))
            cycle << control;
    }
    const qsizetype first = qMax<qsizetype>(0, cycle.indexOf(controlOf(area->window()->focusWidget())));
    QHash<QWidget*, int> places;
    for (qsizetype i = 0; i < cycle.size(); ++i)
        places.insert(cycle[(first + i) % cycle.size()], int(i) + 1);
    return places;
}

QStringList describe(Form& screen)
{
    QWidget* area = static_cast<FormWindow*>(screen.widget())->designArea();
    QList<QWidget*> controls;
    controlsOf(area, controls);
    const QHash<QWidget*, int> tab = tabPlaces(area, controls);
    QStringList lines;
    for (QWidget* w : controls) {
        lines << QStringList{w->objectName(), kindOf(w), caption(w), box(w), colours(w), font(w), flags(w),
                             tab.contains(w) ? QString::number(tab.value(w)) : QStringLiteral("-")}
                     .join(QStringLiteral(" | "));
    }
    return lines;
}

// The design tables, screen by screen: "screen | control | kind | …" a line.
QHash<QString, QStringList> designTables()
{
    QFile file(QStringLiteral(TONIVERS_SOURCE_DIR "/tests/screens/screens.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("screens.txt is missing");
    QHash<QString, QStringList> tables;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype bar = line.indexOf(QStringLiteral(" | "));
        tables[line.left(bar)] << line.mid(bar + 3);
    }
    return tables;
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Layout::setZoom(Zoom); }
    void init() { LessonRun::restart(); }
    void cleanupTestCase()
    {
        Screens::destroyAll();
        Layout::setZoom(1);
    }

    void layout_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(All)); ++i)
            QTest::newRow(All[i].type) << i;
    }

    void layout()
    {
        QFETCH(int, index);
        static const QHash<QString, QStringList> tables = designTables();
        const QStringList want = tables.value(QString::fromLatin1(All[index].type));
        QStringList seen = describe(All[index].show());
        // A label sized to its text ("left,top auto") takes the size its caption and font give
        // it, keeps its top, and may stand further right to keep a gap from its neighbour.
        for (qsizetype i = 0; i < seen.size() && i < want.size(); ++i) {
            QStringList mine = seen[i].split(QStringLiteral(" | "));
            const QStringList theirs = want[i].split(QStringLiteral(" | "));
            if (mine.size() < 4 || theirs.size() < 4)
                continue;
            // A caption that is content ("*"), written for the program rather than designed.
            if (theirs[2] == QLatin1String("*"))
                mine[2] = theirs[2];
            seen[i] = mine.join(QStringLiteral(" | "));
            if (!theirs[3].endsWith(QLatin1String(" auto")))
                continue;
            const QStringList corner = mine[3].section(QLatin1Char(' '), 0, 0).split(QLatin1Char(','));
            const QStringList designed = theirs[3].section(QLatin1Char(' '), 0, 0).split(QLatin1Char(','));
            if (corner.value(0).toInt() >= designed.value(0).toInt())
                mine[3] = designed.value(0) + QLatin1Char(',') + corner.value(1) + QStringLiteral(" auto");
            seen[i] = mine.join(QStringLiteral(" | "));
        }
        if (seen != want) {
            for (qsizetype i = 0; i < qMax(seen.size(), want.size()); ++i) {
                const QString s = seen.value(i), w = want.value(i);
                if (s != w)
                    qWarning("%s\n   made: %s | %s\n  table: %s | %s", All[index].type, All[index].type, qPrintable(s),
                             All[index].type, qPrintable(w));
            }
        }
        QCOMPARE(seen, want);
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"
