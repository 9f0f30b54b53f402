// The publisher's addresses are settings of the build. This test is built twice: against the
// program as configured, and with other addresses compiled in (long ones, with characters a
// label might read as markup or a mnemonic); each build must show its own values.

#include "frmgebruik.h"
#include "publishersettings.h"
#include "lessonrun.h"
#include "transitions.h"

#include <QtTest>

class TestPublisher : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { Screens::destroyAll(); }

    void addressesReachTheirLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("captionLabel");
        QTest::newRow("e-mail") << "Label6" << QString::fromUtf8(TONIVERS_PUBLISHER_EMAIL) << "E-mail : " << "lblEmail";
        QTest::newRow("website") << "Label5" << QString::fromUtf8(TONIVERS_PUBLISHER_WEBSITE) << "Website : "
                                 << "lblWebsite";
    }

    // Each address stands as plain text on one line at its place beside its caption; one that
    // is too long is cut at the label's edge and never pushes anything down.
    void addressesReachTheirLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QFETCH(QString, captionLabel);
        QVERIFY(!value.isEmpty());
        auto& gebruik = Go::createAndShow<frmGebruik>();
        auto* shown = qobject_cast<Label*>(gebruik.control(label));
        auto* before = qobject_cast<Label*>(gebruik.control(captionLabel));
        QCOMPARE(shown->caption(), value);
        QCOMPARE(shown->text(), value);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QCOMPARE(before->caption(), caption);
        QCOMPARE(shown->geometry().top(), before->geometry().top());

        const QRect designed = shown->geometry();
        QCOMPARE(designed.height(), Layout::px(375));
        QVERIFY(shown->geometry().bottom() < gebruik.lblGebruik->geometry().top());

        // Ink only in the first line's height; it reaches the right edge only when the
        // address is wider than the label.
        const QImage drawn = shown->grab().toImage();
        const QColor back = Colour::LightGrey;
        int lowest = -1;
        int rightmost = -1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixelColor(x, y) != back) {
                    lowest = std::max(lowest, y);
                    rightmost = std::max(rightmost, x);
                }
        QVERIFY(lowest >= 0);
        // (a descender's soft edge may touch the pixel row below the line; a second line
        // would put ink far lower)
        QVERIFY(lowest <= QFontMetrics(shown->font()).height());
        const bool tooLong = QFontMetrics(shown->font()).horizontalAdvance(value) > designed.width();
        QCOMPARE(rightmost >= drawn.width() - 3, tooLong);
        if (PUBLISHER_VALUES_TOO_LONG)
            QVERIFY(tooLong);
        gebruik.unload();
    }

private:
    LessonRun run;
};

QTEST_MAIN(TestPublisher)
#include "test_publisher.moc"
