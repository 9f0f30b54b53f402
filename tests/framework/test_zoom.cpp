// Every screen at the zooms a school's displays get: text breaks into the same lines as at
// the design size, controls follow a display that changes its size, scroll bars and focus
// marks stand out.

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
#include "frmstart.h"
#include "lessonrun.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

const Page Every[] = {
    page<frmIntro>("frmIntro"), page<frmInleiding>("frmInleiding"), page<frmStart>("frmStart"),
    page<frmEinde>("frmEinde"), page<frmOrkest5>("frmOrkest5"), page<frmOrkest6e>("frmOrkest6e"),
    page<frmOrkest6e2>("frmOrkest6e2"), page<frmOrkest6e3>("frmOrkest6e3"), page<frmOrkest6e4>("frmOrkest6e4"),
    page<frmOrkest6e7>("frmOrkest6e7"), page<frmOrkest6e8>("frmOrkest6e8"), page<frmOrkest6e9>("frmOrkest6e9"),
    page<frmOrkest6e10>("frmOrkest6e10"), page<frmOrkest6e5>("frmOrkest6e5"), page<frmOrkest6e6>("frmOrkest6e6"),
    page<frmOrkest6d>("frmOrkest6d"), page<frmOrkest7d>("frmOrkest7d"), page<frmOrkest8d>("frmOrkest8d"),
    page<frmOrkest9d>("frmOrkest9d"), page<frmOrkest6f>("frmOrkest6f"), page<frmOrkest6f2>("frmOrkest6f2"),
    page<frmOrkest6f3>("frmOrkest6f3"), page<frmOrkest6f4>("frmOrkest6f4"), page<frmOrkest6f5>("frmOrkest6f5"),
    page<frmOrkest6f6>("frmOrkest6f6"), page<frmOrkest6f7>("frmOrkest6f7"), page<frmOrkest6f5b>("frmOrkest6f5b"),
    page<frmLijst>("frmLijst"), page<frmHelp>("frmHelp"), page<frmInfo>("frmInfo"), page<frmInfo2>("frmInfo2"),
    page<frmGebruik>("frmGebruik"),
};

const qreal Zooms[] = {1.0, 1.25, 1.75, 3.5};

// Each screen's labels and long texts, shown, so that their fields are laid out as on
// screen. A field the program never shows (hidden and disabled, a store of texts) is left out.
QList<QWidget*> textControls(Form& screen)
{
    QList<QWidget*> controls;
    QWidget* area = screen.widget()->findChild<QWidget*>(QStringLiteral("designArea"));
    for (Label* l : area->findChildren<Label*>())
        controls << l;
    for (TextBox* t : area->findChildren<TextBox*>()) {
        if (t->textEdit() && (t->isShown() || t->isEnabled())) {
            t->setVisible(true);
            controls << t;
        }
    }
    return controls;
}

QStringList linesOf(QWidget* control)
{
    if (auto* label = qobject_cast<Label*>(control))
        return label->lineTexts();
    return static_cast<TextBox*>(control)->lineTexts();
}

QString where(Form& screen, QWidget* control)
{
    return QString::fromLatin1(screen.metaObject()->className()) + QLatin1Char('.') + control->objectName();
}

// The line breaks of every label and long text of every screen, built at `zoom`.
QMap<QString, QStringList> everyLayout(qreal zoom, QStringList* overflowing = nullptr)
{
    QMap<QString, QStringList> layouts;
    Layout::setZoom(zoom);
    LessonRun::restart();
    for (const Page& p : Every) {
        Form& screen = p.byName();
        screen.show();
        const QList<QWidget*> controls = textControls(screen);
        QCoreApplication::processEvents();
        // The instrument descriptions, each as the gallery puts it in the reading field.
        if (auto* description = qobject_cast<frmOrkest8d*>(&screen)) {
            for (int n = 1; n <= 10; ++n) {
                const QString stored = description->control(QStringLiteral("txt%1").arg(n))->property("Text").toString();
                description->txtInfo->setText(stored);
                QCoreApplication::processEvents();
                layouts[QStringLiteral("frmOrkest8d.txtInfo with txt%1").arg(n)] = description->txtInfo->lineTexts();
            }
            description->txtInfo->setText(QString());
        }
        for (QWidget* c : controls) {
            layouts[where(screen, c)] = linesOf(c);
            auto* label = qobject_cast<Label*>(c);
            if (!overflowing || !label || !label->wordWrap())
                continue;
            // Drawn at the zoom, every line stays inside its label.
            const QFontMetricsF drawn(label->font());
            for (const QString& line : label->lineTexts()) {
                const qreal ink = drawn.horizontalAdvance(QString(line).remove(QRegularExpression(QStringLiteral(" +$"))));
                if (ink > label->width() + 1)
                    *overflowing << QStringLiteral("%1 at %2: \"%3\" %4 > %5")
                                        .arg(where(screen, c)).arg(zoom).arg(line).arg(ink).arg(label->width());
            }
        }
        screen.unload();
    }
    Layout::setZoom(1.0);
    return layouts;
}

// Where each control of the screen in `screen` stands and how large its text is.
QMap<QString, QString> placesOf(Form& screen)
{
    QMap<QString, QString> places;
    QWidget* area = screen.widget()->findChild<QWidget*>(QStringLiteral("designArea"));
    places[QStringLiteral("area")] = QStringLiteral("%1x%2").arg(area->width()).arg(area->height());
    for (QWidget* w : area->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->parentWidget() != area)
            continue;
        const QRect g = w->geometry();
        places[w->objectName()] = QStringLiteral("%1,%2 %3x%4 font %5")
                                      .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                      .arg(QFontInfo(w->font()).pixelSize());
        if (auto* box = qobject_cast<TextBox*>(w))
            places[w->objectName()] += box->lineTexts().join(QLatin1Char('|'));
    }
    return places;
}

// The share of the pixels in a band `width` wide along the edge of `image` that stand out
// against `background` at the contrast a focus mark needs.
qreal markedShare(const QImage& image, int width, const QColor& background)
{
    int marked = 0, all = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool band = x < width || y < width || x >= image.width() - width || y >= image.height() - width;
            if (!band)
                continue;
            ++all;
            if (Layout::contrast(image.pixelColor(x, y), background) >= 3.0)
                ++marked;
        }
    }
    return all ? qreal(marked) / all : 0;
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void init() { LessonRun::restart(); }
    void cleanup() { Layout::setZoom(1.0); }
    void cleanupTestCase() { Screens::destroyAll(); }

    // At 1.25 the zoomed font came out a little wider than the design's, and texts with hard
    // line breaks got lines of one word. Every text breaks as at the design size.
    void everyTextBreaksAsAtTheDesignSize()
    {
        const QMap<QString, QStringList> design = everyLayout(1.0);
        QVERIFY(design.size() > 100);
        for (qreal zoom : Zooms) {
            if (zoom == 1.0)
                continue;
            QStringList overflowing;
            const QMap<QString, QStringList> zoomed = everyLayout(zoom, &overflowing);
            QCOMPARE(zoomed.keys(), design.keys());
            for (auto it = design.begin(); it != design.end(); ++it) {
                const QStringList& at = zoomed[it.key()];
                if (at == it.value())
                    continue;
                int i = 0;
                while (i < at.size() && i < it.value().size() && at[i] == it.value()[i])
                    ++i;
                QFAIL(qPrintable(QStringLiteral("%1 at zoom %2, line %3: \"%4\" instead of \"%5\"")
                                     .arg(it.key()).arg(zoom).arg(i + 1).arg(at.value(i), it.value().value(i))));
            }
            QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
        }
    }

    // A display that changes its size while the program runs (a projector plugged in) gets
    // every loaded screen placed as if it had been made for it; a small one gets a zoom
    // below 1 so that every control stays in view.
    void screensFollowTheDisplay_data()
    {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("1280x1024 to 800x600") << QSize(800, 600) << 1.0;
        QTest::newRow("to 640x480") << QSize(640, 480) << 0.8;
        QTest::newRow("to 1920x1080") << QSize(1920, 1080) << 1.75;
    }

    void screensFollowTheDisplay()
    {
        QFETCH(QSize, display);
        QFETCH(qreal, zoom);
        Layout::setZoom(zoom);
        frmLijst& fresh = Screens::byName<frmLijst>();
        fresh.show();
        fresh.txtZoek1->setText(QStringLiteral("een betekenis die over meer dan een regel loopt, want ze is lang"));
        const QMap<QString, QString> made = placesOf(fresh);
        LessonRun::restart();

        QVERIFY(Screens::fitTo(QSize(1280, 1024)));
        QCOMPARE(Layout::zoom(), 1.5);
        frmLijst& running = Screens::byName<frmLijst>();
        running.show();
        running.txtZoek1->setText(QStringLiteral("een betekenis die over meer dan een regel loopt, want ze is lang"));
        QVERIFY(Screens::fitTo(display));
        QCOMPARE(Layout::zoom(), zoom);
        QCOMPARE(placesOf(running), made);
        QVERIFY(!Screens::fitTo(display)); // the same display again changes nothing

        QWidget* area = running.widget()->findChild<QWidget*>(QStringLiteral("designArea"));
        QVERIFY(area->width() <= display.width() && area->height() <= display.height());
    }

    // The scroll bar the texts tell the child to use: a handle that stands out on its track,
    // and arrows that grow with the zoom like the bar.
    void scrollBarsStandOut()
    {
        std::unique_ptr<QStyle> style(Layout::zoomedStyle());
        QRect arrowAt[2];
        const qreal zooms[] = {1.0, 3.5};
        for (int n = 0; n < 2; ++n) {
            Layout::setZoom(zooms[n]);
            QScrollBar bar(Qt::Vertical);
            bar.setStyle(style.get());
            bar.setRange(0, 100);
            bar.setPageStep(20);
            const int extent = style->pixelMetric(QStyle::PM_ScrollBarExtent);
            bar.resize(extent, int(400 * zooms[n]));
            const QImage shot = bar.grab().toImage();
            QStyleOptionSlider option;
            option.initFrom(&bar);
            option.orientation = Qt::Vertical;
            option.minimum = 0;
            option.maximum = 100;
            option.pageStep = 20;
            option.sliderPosition = option.sliderValue = 0;
            const QRect handle = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
            const QRect down = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, &bar);
            const QColor handleColour = shot.pixelColor(handle.center());
            const QColor trackColour = shot.pixelColor(handle.center().x(), (handle.bottom() + down.top()) / 2);
            QVERIFY2(Layout::contrast(handleColour, trackColour) >= 3.0,
                     qPrintable(QStringLiteral("%1 on %2").arg(handleColour.name(), trackColour.name())));
            // The black of the arrow in the lower button.
            QRect arrow;
            for (int y = down.top(); y <= down.bottom(); ++y)
                for (int x = down.left(); x <= down.right(); ++x)
                    if (shot.pixelColor(x, y).lightness() < 60)
                        arrow |= QRect(x, y, 1, 1);
            QVERIFY(!arrow.isEmpty());
            arrowAt[n] = arrow;
        }
        QVERIFY2(arrowAt[1].width() >= 3 * arrowAt[0].width(),
                 qPrintable(QStringLiteral("%1 -> %2").arg(arrowAt[0].width()).arg(arrowAt[1].width())));
    }

    // Every kind of control that takes the keyboard focus shows it with a mark that stands
    // out against the control's own colour; without the focus there is no mark.
    void focusMarkStandsOut_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("background");
        QTest::newRow("coloured button") << QStringLiteral("cmdHelp") << Colour::LightBlue;
        QTest::newRow("standard button") << QStringLiteral("cmdEinde") << QColor();
        QTest::newRow("combo box's edit field") << QStringLiteral("cboZoek") << Colour::LightYellow;
        QTest::newRow("text box") << QStringLiteral("txtZoek1") << Colour::LightYellow;
    }

    void focusMarkStandsOut()
    {
        QFETCH(QString, control);
        QFETCH(QColor, background);
        frmLijst& lijst = Screens::byName<frmLijst>();
        lijst.show();
        lijst.txtZoek1->setVisible(true);
        lijst.widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lijst.widget()));
        auto* w = qobject_cast<QWidget*>(lijst.control(control));
        QWidget* shown = control == QLatin1String("cboZoek") ? static_cast<QWidget*>(lijst.cboZoek->editField()) : w;
        if (!background.isValid())
            background = w->palette().color(QPalette::Button);
        const int band = Controls::focusMarkWidth();

        lijst.cmdZoek->setFocus(); // hidden: the focus stays where it is; move it elsewhere
        lijst.cmdMediaPlayer->setFocus();
        if (control == QLatin1String("cmdMediaPlayer"))
            lijst.cmdHelp->setFocus();
        QTRY_VERIFY(!shown->hasFocus() && !w->hasFocus());
        const qreal without = markedShare(shown->grab().toImage(), band, background);
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus() || shown->hasFocus());
        const qreal with = markedShare(shown->grab().toImage(), band, background);
        QVERIFY2(with > 0.95, qPrintable(QStringLiteral("%1 of the edge marked").arg(with)));
        QVERIFY2(without < 0.6, qPrintable(QStringLiteral("%1 of the edge marked without focus").arg(without)));
    }

    // The goodbye screen thanks the child by name on one line: the name stands on the
    // baseline of "Bedankt," (its field is placed higher and is taller).
    void goodbyeNameOnTheLineOfTheThanks()
    {
        for (qreal zoom : {1.0, 1.25, 3.5}) {
            Layout::setZoom(zoom);
            frmEinde& einde = Screens::byName<frmEinde>();
            einde.show();
            einde.txtNaam2->setText(QStringLiteral("NOOR"));
            QWidget* area = einde.widget()->findChild<QWidget*>(QStringLiteral("designArea"));
            const QImage shot = area->grab().toImage();
            // The lowest row of ink of the capitals: "Bedank" and "NOOR" have no descenders.
            const auto baseline = [&](const QRect& r) {
                for (int y = r.bottom(); y >= r.top(); --y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        if (Layout::contrast(shot.pixelColor(x, y), Colour::LightGreen) > 2)
                            return y;
                return -1;
            };
            const QRect thanks = einde.Label2->geometry();
            const QRect name = einde.txtNaam2->geometry();
            const int bedankt = baseline(thanks.adjusted(0, 0, -thanks.width() / 3, 0));
            const int noor = baseline(name);
            QVERIFY(bedankt > 0);
            QVERIFY2(std::abs(bedankt - noor) <= 1, qPrintable(QStringLiteral("zoom %1: %2 and %3").arg(zoom).arg(bedankt).arg(noor)));
            einde.unload();
        }
    }

    // Runs of spaces take room like other characters: what does not fit at a line's end
    // moves on and indents the next line; one space is where the line breaks.
    void spacesTakeRoom_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fills"); // the text that just fits the line
        QTest::addColumn<QStringList>("lines");
        const QString run(8, QLatin1Char(' '));
        QTest::newRow("what does not fit of a run moves on")
            << QStringLiteral("Dag vriendje.") + run + QStringLiteral("Vul even") << QStringLiteral("Dag vriendje.   ")
            << QStringList{QStringLiteral("Dag vriendje.   "), QStringLiteral("    Vul even")};
        QTest::newRow("a space that fits stays") << QStringLiteral("een twee drie") << QStringLiteral("een twee ")
                                                 << QStringList{QStringLiteral("een twee "), QStringLiteral("drie")};
        QTest::newRow("the space a line breaks at goes") << QStringLiteral("een twee drie") << QStringLiteral("een twee")
                                                         << QStringList{QStringLiteral("een twee"), QStringLiteral("drie")};
        QTest::newRow("a word wider than the line is cut")
            << QStringLiteral("MMMMMM") << QStringLiteral("MM")
            << QStringList{QStringLiteral("MM"), QStringLiteral("MM"), QStringLiteral("MM")};
        QTest::newRow("line feeds break") << QStringLiteral("een\ntwee") << QStringLiteral("een twee drie")
                                          << QStringList{QStringLiteral("een"), QStringLiteral("twee")};
    }

    void spacesTakeRoom()
    {
        QFETCH(QString, caption);
        QFETCH(QString, fills);
        QFETCH(QStringList, lines);
        // A label, as the screens make them, just wide enough for `fills`.
        Layout::setZoom(1.25);
        const QFont font = Layout::designFont(18, Layout::Weight::Bold);
        const int twips = int(std::ceil((QFontMetricsF(font).horizontalAdvance(fills) + 0.01) * 15));
        QWidget area;
        Label label(&area);
        Controls::place(&label, {0, 0, twips, 3000});
        label.arial(18, Layout::Weight::Bold);
        label.setCaption(caption);
        QCOMPARE(label.lineTexts(), lines);
        // Drawn at the zoom, the text is where its lines say: the carried spaces indent.
        const QImage shot = label.grab().toImage();
        const int lineHeight = int(QFontMetricsF(font).lineSpacing() * 1.25);
        const auto firstInk = [&](int line) {
            for (int x = 0; x < shot.width(); ++x)
                for (int y = line * lineHeight; y < (line + 1) * lineHeight && y < shot.height(); ++y)
                    if (shot.pixelColor(x, y).lightness() < 128)
                        return x;
            return -1;
        };
        const QFontMetricsF drawn(label.font());
        for (int i = 0; i < lines.size(); ++i) {
            const qsizetype indent = lines[i].size() - QString(lines[i]).remove(QRegularExpression(QStringLiteral("^ +"))).size();
            const qreal expected = drawn.horizontalAdvance(QString(int(indent), QLatin1Char(' ')));
            QVERIFY2(std::abs(firstInk(i) - expected) <= 4, qPrintable(QStringLiteral("line %1 starts at %2, not %3")
                                                                         .arg(i + 1).arg(firstInk(i)).arg(expected)));
        }
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
