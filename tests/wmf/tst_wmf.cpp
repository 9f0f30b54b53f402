// The metafile reader and painter: hostile files are refused with a reason, good files load,
// the records draw where and how they should, and the fidelity set matches an independent reader.
#include "wmf/metafile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

const QString kDir = QStringLiteral(WMF_TEST_DIR);
const QString kPrefix = QStringLiteral("Ongeldig Windows Metafile-bestand: ");

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void addFileRows(const QString& folder, const QString& pattern = QStringLiteral("*.wmf"))
{
    QTest::addColumn<QString>("path");
    const QDir dir(kDir + QLatin1Char('/') + folder);
    const QStringList names = dir.entryList({pattern}, QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), qPrintable(dir.path()));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

QImage render(const wmf::Metafile& m, QSize size, const QRectF& target)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    m.paint(p, target);
    return image;
}

QImage render(const wmf::Metafile& m, int size = 400) { return render(m, QSize(size, size), QRectF(0, 0, size, size)); }

// A little writer for files built in the test: records are a function and parameter words.
QByteArray words(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    }
    return b;
}

QByteArray record(quint16 function, const QByteArray& params)
{
    const quint32 size = 3 + quint32(params.size() / 2);
    return words({int(size & 0xFFFF), int(size >> 16), function}) + params;
}

QByteArray placeable(const QByteArray& records, QRect box = QRect(0, 0, 1000, 1000), int inch = 1000)
{
    QByteArray head = words({0xCDD7, 0x9AC6, 0, box.left(), box.top(), box.left() + box.width(),
                             box.top() + box.height(), inch, 0, 0});
    quint16 sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= quint16(uchar(head[i]) | (uchar(head[i + 1]) << 8));
    head += words({sum});
    const QByteArray body = records + record(0, {});
    const quint32 size = quint32(9 + body.size() / 2);
    return head + words({1, 9, 0x0300, int(size & 0xFFFF), int(size >> 16), 4, 0, 0, 0}) + body;
}

QByteArray solidBrush(QColor c) { return record(0x02FC, words({0, c.red() | (c.green() << 8), c.blue(), 0})); }

bool near(QRgb a, QColor b, int tolerance = 40)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance
        && std::abs(qBlue(a) - b.blue()) <= tolerance;
}

} // namespace

class TestWmf : public QObject {
    Q_OBJECT

private slots:
    void hostileFilesAreRefused_data() { addFileRows(QStringLiteral("fail")); }
    void hostileFilesAreRefused()
    {
        QFETCH(QString, path);
        QString error;
        const wmf::Metafile m = wmf::Metafile::parse(readFile(path), &error);
        QVERIFY(m.isNull());
        QVERIFY2(error.startsWith(kPrefix) && error.size() > kPrefix.size() + 3, qPrintable(error));
    }

    void goodFilesLoadAndPaint_data()
    {
        addFileRows(QStringLiteral("pass"));
        const QDir dir(kDir + QStringLiteral("/fidelity"));
        for (const QString& name : dir.entryList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(QStringLiteral("fidelity/") + name)) << dir.filePath(name);
    }
    void goodFilesLoadAndPaint()
    {
        QFETCH(QString, path);
        QString error;
        const QByteArray bytes = readFile(path);
        QVERIFY(wmf::Metafile::isPlaceable(bytes));
        const wmf::Metafile m = wmf::Metafile::parse(bytes, &error);
        QVERIFY2(!m.isNull(), qPrintable(error));
        QVERIFY(m.frame().width() > 0 && m.frame().height() > 0);
        // Tiny, mirrored-size and odd targets must be as safe as the usual ones.
        render(m, 64);
        render(m, QSize(50, 50), QRectF(-20, 10, 3, 90));
    }

    // The caps that keep a file from eating time and memory, on files too big to commit.
    void capsRefuseOversizedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        QByteArray many;
        for (int i = 0; i < 500'001; ++i)
            many += record(0x0102, words({1}));
        QTest::newRow("too many records") << placeable(many) << QStringLiteral("te veel records");

        QByteArray polygon = words({16000});
        for (int i = 0; i < 16000; ++i)
            polygon += words({i % 2, 0});
        QByteArray points;
        for (int i = 0; i < 126; ++i)
            points += record(0x0324, polygon);
        QTest::newRow("too many points") << placeable(points) << QStringLiteral("te veel punten");

        // 2048x2048 one-bit bitmaps: 4 M pixels each (the most for one), 8 M for the whole file.
        QByteArray dib = words({40, 0, 2048, 0, 2048, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        dib += QByteArray(8, '\0') + QByteArray(2048 * 256, '\0');
        const QByteArray stretch = record(0x0F43, words({0x0020, 0x00CC, 0, 2048, 2048, 0, 0, 100, 100, 0, 0}) + dib);
        QTest::newRow("too many bitmap pixels")
            << placeable(stretch + stretch + stretch) << QStringLiteral("te veel bitmapbeeldpunten");

        // Edges that all cross each other, stroked with a wide pen: seconds of rasterizing.
        QByteArray star = words({16000});
        for (int i = 0; i < 16000; ++i)
            star += words({(i * 37) % 1000, (i * 91) % 1000});
        const QByteArray widePen = record(0x02FA, words({0, 30, 0, 0, 0})) + record(0x012D, words({0}));
        QTest::newRow("too costly to paint") << placeable(widePen + record(0x0324, star))
                                             << QStringLiteral("tekening te bewerkelijk om te tekenen");

        // Large characters are filled as outlines, one by one.
        QByteArray letters = record(0x02FB, words({-200, 0, 0, 0, 400, 0, 0, 0, 0}) + QByteArray("Arial\0", 6))
                             + record(0x012D, words({0}));
        for (int i = 0; i < 20000; ++i)
            letters += record(0x0A32, words({i % 1000, (i * 7) % 1000, 3, 0}) + QByteArray("abc\0", 4) + words({50, 50, 50}));
        QTest::newRow("too much large text") << placeable(letters) << QStringLiteral("tekening te bewerkelijk om te tekenen");

        QByteArray huge = placeable({});
        huge += QByteArray((32 << 20) + 2 - huge.size(), '\0');
        QTest::newRow("file too large") << huge << QStringLiteral("bestand te groot");
    }
    void capsRefuseOversizedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(wmf::Metafile::parse(bytes, &error).isNull());
        QCOMPARE(error, kPrefix + reason);
    }

    void naturalSizeFollowsFrameAndUnitsPerInch()
    {
        QString error;
        // Two inches by one inch in twips.
        const wmf::Metafile twips = wmf::Metafile::parse(placeable({}, QRect(-1440, 0, 2880, 1440), 1440), &error);
        QVERIFY2(!twips.isNull(), qPrintable(error));
        QCOMPARE(twips.frame(), QRectF(-1440, 0, 2880, 1440));
        QCOMPARE(twips.unitsPerInch(), 1440);
        QCOMPARE(twips.naturalSize(), QSizeF(192, 96));
        QCOMPARE(twips.naturalSize(48), QSizeF(96, 48));

        // Inkscape writes a 200x200 px drawing (at 96 dpi) as 2499 units at 1200 per inch.
        const wmf::Metafile ink = wmf::Metafile::parse(readFile(kDir + QStringLiteral("/fidelity/shapes.wmf")), &error);
        QVERIFY2(!ink.isNull(), qPrintable(error));
        QVERIFY(std::abs(ink.naturalSize().width() - 200) < 0.5);
        QVERIFY(std::abs(ink.naturalSize().height() - 200) < 0.5);
    }

    // The frame fills the target exactly, whatever the window the file sets.
    void frameFillsTheTarget_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray red = solidBrush(QColor(255, 0, 0)) + record(0x012D, words({0}))
                               + record(0x02FA, words({5, 0, 0, 0, 0})) + record(0x012D, words({1}));
        QTest::newRow("frame units") << placeable(red + record(0x041B, words({300, 500, 100, 100})),
                                                  QRect(100, 100, 400, 200), 1440);
        QTest::newRow("own window") << placeable(red + record(0x020B, words({-10, -10})) + record(0x020C, words({20, 40}))
                                                     + record(0x041B, words({10, 30, -10, -10})),
                                                 QRect(0, 0, 1000, 500), 1440);
    }
    void frameFillsTheTarget()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        const wmf::Metafile m = wmf::Metafile::parse(bytes, &error);
        QVERIFY2(!m.isNull(), qPrintable(error));
        const QImage image = render(m, QSize(200, 200), QRectF(10, 20, 100, 50));
        QVERIFY(near(image.pixel(11, 21), Qt::red));
        QVERIFY(near(image.pixel(108, 68), Qt::red));
        QVERIFY(near(image.pixel(60, 45), Qt::red));
        QVERIFY(near(image.pixel(8, 45), Qt::white));
        QVERIFY(near(image.pixel(112, 45), Qt::white));
        QVERIFY(near(image.pixel(60, 18), Qt::white));
        QVERIFY(near(image.pixel(60, 72), Qt::white));
    }

    // Pixels that show the records were understood: orientation, mapping, clipping, bitmaps, text.
    void recordsDrawWhereTheyShould_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        const QColor red(220, 30, 30), green(30, 160, 60), blue(40, 80, 220), white(Qt::white), black(Qt::black);
        const QColor pRed(255, 0, 0), pBlue(0, 0, 255), pGreen(0, 160, 0), pYellow(255, 255, 0);
        QTest::newRow("rectangle") << "shapes" << QPoint(100, 70) << red;
        QTest::newRow("round rectangle corner stays clear") << "shapes" << QPoint(221, 21) << white;
        QTest::newRow("round rectangle") << "shapes" << QPoint(300, 70) << green;
        QTest::newRow("pie in its quarter") << "shapes" << QPoint(350, 230) << QColor(250, 210, 0);
        QTest::newRow("pie leaves the other quarters") << "shapes" << QPoint(260, 170) << white;
        QTest::newRow("ellipse") << "arcs-and-ellipses" << QPoint(100, 80) << green;
        QTest::newRow("pie leaves its gap") << "arcs-and-ellipses" << QPoint(340, 240) << white;
        QTest::newRow("pie") << "arcs-and-ellipses" << QPoint(260, 300) << QColor(250, 210, 0);
        QTest::newRow("arc is not filled") << "arcs-and-ellipses" << QPoint(300, 100) << white;
        QTest::newRow("arc, top") << "arcs-and-ellipses" << QPoint(300, 22) << red;
        QTest::newRow("arc stays on top") << "arcs-and-ellipses" << QPoint(300, 178) << white;
        QTest::newRow("poly-polygon hole (reversed, winding)") << "shapes" << QPoint(300, 330) << white;
        QTest::newRow("poly-polygon") << "shapes" << QPoint(230, 300) << QColor(250, 210, 0);
        QTest::newRow("flipped viewport") << "mapping" << QPoint(60, 150) << blue;
        QTest::newRow("flipped viewport, other half") << "mapping" << QPoint(150, 60) << white;
        QTest::newRow("isotropic keeps the square") << "mapping" << QPoint(225, 25) << green;
        QTest::newRow("isotropic does not stretch") << "mapping" << QPoint(300, 25) << white;
        QTest::newRow("intersect clip") << "mapping" << QPoint(50, 250) << black;
        QTest::newRow("outside the clip") << "mapping" << QPoint(10, 210) << white;
        QTest::newRow("excluded hole") << "mapping" << QPoint(100, 300) << white;
        QTest::newRow("scaled and offset window") << "mapping" << QPoint(350, 350) << red;
        QTest::newRow("scaled window, outside") << "mapping" << QPoint(260, 260) << white;
        QTest::newRow("1-bit bitmap, first colour") << "bitmaps" << QPoint(20, 40) << pRed;
        QTest::newRow("1-bit bitmap, second colour") << "bitmaps" << QPoint(70, 40) << pBlue;
        QTest::newRow("4-bit bitmap, top row") << "bitmaps" << QPoint(95, 20) << pGreen;
        QTest::newRow("8-bit bitmap, bottom right") << "bitmaps" << QPoint(222, 70) << pBlue;
        QTest::newRow("24-bit bitmap, top right") << "bitmaps" << QPoint(298, 20) << pYellow;
        QTest::newRow("32-bit bitmap, bottom left") << "bitmaps" << QPoint(320, 70) << pRed;
        QTest::newRow("mirrored stretch, top") << "bitmaps" << QPoint(180, 130) << pRed;
        QTest::newRow("mirrored stretch, bottom") << "bitmaps" << QPoint(240, 190) << pYellow;
        QTest::newRow("pattern fill without bitmap") << "bitmaps" << QPoint(200, 320) << green;
        QTest::newRow("opaque text background") << "text" << QPoint(205, 245) << QColor(250, 210, 0);
        QTest::newRow("clipped text stays in its box") << "text" << QPoint(290, 250) << white;
        QTest::newRow("opaque rectangle without text") << "text" << QPoint(70, 340) << QColor(250, 210, 0);
    }
    void recordsDrawWhereTheyShould()
    {
        QFETCH(QString, file);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        QString error;
        const wmf::Metafile m = wmf::Metafile::parse(readFile(kDir + QStringLiteral("/pass/") + file + ".wmf"), &error);
        QVERIFY2(!m.isNull(), qPrintable(error));
        const QRgb got = render(m).pixel(at);
        QVERIFY2(near(got, colour), qPrintable(QStringLiteral("got %1").arg(QColor(got).name())));
    }

    // A bitmap stretched with a negative width is drawn mirrored, also where it lies partly off
    // the image it is painted on (the toolkit read outside such a bitmap: found by fuzzing).
    void mirroredBitmapsDrawMirrored()
    {
        QByteArray dib = words({40, 0, 2, 0, 1, 0, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        dib += QByteArray("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8); // red, blue (as blue, green, red)
        const QByteArray mirrored = record(0x0F43, words({0x0020, 0x00CC, 0, 1, 2, 0, 0, 1000, -1000, 0, 1000}) + dib);
        QString error;
        const wmf::Metafile m = wmf::Metafile::parse(placeable(mirrored), &error);
        QVERIFY2(!m.isNull(), qPrintable(error));
        const QImage whole = render(m, 100);
        QVERIFY(near(whole.pixel(20, 50), Qt::blue));
        QVERIFY(near(whole.pixel(80, 50), Qt::red));
        const QImage partly = render(m, QSize(50, 50), QRectF(-50, -25, 100, 100));
        QVERIFY(near(partly.pixel(25, 25), Qt::red));
    }

    void textIsDrawnInItsColourAndPlace()
    {
        QString error;
        const wmf::Metafile m = wmf::Metafile::parse(readFile(kDir + QStringLiteral("/pass/text.wmf")), &error);
        QVERIFY2(!m.isNull(), qPrintable(error));
        const QImage image = render(m);
        auto ink = [&](QRect r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += near(image.pixel(x, y), QColor(40, 80, 220), 60);
            return n;
        };
        // "Hallo", top-aligned at (50, 50) with a 120-unit character height: 48 px.
        QVERIFY(ink(QRect(20, 20, 120, 40)) > 300);
        QCOMPARE(ink(QRect(20, 0, 200, 18)), 0);
        // "Noten" on its baseline at y = 400 (160 px), spaced by the record's widths.
        QVERIFY(ink(QRect(20, 120, 180, 40)) > 300);
        QCOMPARE(ink(QRect(20, 163, 200, 30)), 0);
        QCOMPARE(ink(QRect(170, 120, 60, 40)), 0);
    }

    // Independent writer (Inkscape) and reader (libwmf): the mean absolute difference per
    // channel and the share of pixels that differ by more than 64 in some channel, at 400x400.
    void fidelity_data() { addFileRows(QStringLiteral("fidelity")); }
    void fidelity()
    {
        QFETCH(QString, path);
        QString error;
        const wmf::Metafile m = wmf::Metafile::parse(readFile(path), &error);
        QVERIFY2(!m.isNull(), qPrintable(error));
        QImage reference(path.chopped(4) + QStringLiteral(".png"));
        QVERIFY(!reference.isNull());
        QCOMPARE(reference.size(), QSize(400, 400));
        // The reference's transparent background is the white we paint on.
        QImage flat(reference.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, reference);
        const QImage ours = render(m);
        double sum = 0;
        int differing = 0;
        for (int y = 0; y < 400; ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
            for (int x = 0; x < 400; ++x) {
                const int dr = std::abs(qRed(a[x]) - qRed(b[x])), dg = std::abs(qGreen(a[x]) - qGreen(b[x]));
                const int db = std::abs(qBlue(a[x]) - qBlue(b[x]));
                sum += dr + dg + db;
                differing += std::max({dr, dg, db}) > 64;
            }
        }
        const double mean = sum / (400.0 * 400 * 3);
        const double share = differing / (400.0 * 400);
        qInfo("%s: mean %.2f, differing %.2f%%", qPrintable(QFileInfo(path).fileName()), mean, share * 100);
        // Measured: at most 5.5 and 5.3 %, from antialiased against aliased edges lying up to a
        // pixel apart, different glyph rasterising and libwmf's smoothing of stretched bitmaps.
        // The sparsest picture (text) against a blank page differs by 12.6 and 7.8 %.
        QVERIFY2(mean <= kMaxMean, qPrintable(QString::number(mean)));
        QVERIFY2(share <= kMaxShare, qPrintable(QString::number(share)));
    }

private:
    static constexpr double kMaxMean = 6.5;
    static constexpr double kMaxShare = 0.06;
};

QTEST_MAIN(TestWmf)
#include "tst_wmf.moc"
