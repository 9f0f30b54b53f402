// Our short way through plain GIF files against Qt's reader: every picture we ship comes out
// pixel for pixel the same, and a spoiled file is either read the same or left to Qt's reader.

#include "gif.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtTest>

namespace {

constexpr qsizetype Bound = 64 * 1024 * 1024;

QImage readByQt(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QImage image;
    return reader.read(&image) ? image : QImage();
}

// The same format, size and bytes on every row (operator== would overlook the unused byte of
// a 32-bit RGB pixel).
bool sameImage(const QImage& a, const QImage& b)
{
    if (a.format() != b.format() || a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.bytesPerLine())) != 0)
            return false;
    }
    return true;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray kat()
{
    return fileBytes(QStringLiteral(TONIVERS_SOURCE_DIR "/content/Beeld/kat1.gif"));
}

// Where kat1.gif's parts begin: its only image is preceded by the header, the screen
// descriptor with a global table of 256 colours and one graphic control extension.
constexpr qsizetype GlobalTable = 13;
constexpr qsizetype GraphicControl = GlobalTable + 3 * 256;      // 0x21 0xF9 4 flags delay delay index 0
constexpr qsizetype ImageDescriptor = GraphicControl + 8;        // 0x2C left top width height flags
constexpr qsizetype RootBits = ImageDescriptor + 10;             // the LZW code size
constexpr qsizetype FirstSubBlock = RootBits + 1;

} // namespace

class TestGif : public QObject {
    Q_OBJECT

private slots:
    void everyShippedPicture()
    {
        int pictures = 0;
        for (const char* folder : {"/content", "/resources/pictures"}) {
            QDirIterator files(QLatin1String(TONIVERS_SOURCE_DIR) + QLatin1String(folder), {QStringLiteral("*.gif")},
                               QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                const QByteArray bytes = fileBytes(path);
                const QImage ours = gif::readPlain(bytes, Bound);
                QVERIFY2(!ours.isNull(), qPrintable(path + QLatin1String(" was left to Qt's reader")));
                QVERIFY2(sameImage(ours, readByQt(bytes)), qPrintable(path));
                QVERIFY(gif::complete(bytes));
                ++pictures;
            }
        }
        QVERIFY(pictures > 50);
    }

    void leftToQt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = kat();
        QCOMPARE(good.mid(GraphicControl, 3), QByteArray("\x21\xF9\x04"));
        QCOMPARE(good.at(ImageDescriptor), '\x2C');
        QCOMPARE(good.at(RootBits), '\x08');
        const auto with = [&](qsizetype at, char byte) { return QByteArray(good).replace(at, 1, &byte, 1); };

        QTest::newRow("a transparent colour") << with(GraphicControl + 3, '\x01');
        QTest::newRow("interlaced") << with(ImageDescriptor + 9, '\x40');
        QTest::newRow("the image one pixel to the right") << with(ImageDescriptor + 1, '\x01');
        QTest::newRow("the image narrower than the picture") << with(ImageDescriptor + 5, char(good.at(ImageDescriptor + 5) - 1));
        QTest::newRow("no colour table") << with(10, char(good.at(10) & 0x7F)).remove(GlobalTable, 3 * 256);
        QTest::newRow("a local table of two colours, pixels beyond it")
            << with(ImageDescriptor + 9, '\x80').insert(ImageDescriptor + 10, QByteArray(6, '\x7F'));
        QTest::newRow("roots of 12 bits") << with(RootBits, '\x0C');
        QTest::newRow("a header of another version") << QByteArray(good).replace(3, 3, "88a");
        QTest::newRow("the data cut in half") << good.left(good.size() / 2);
        QTest::newRow("no pixels at all") << good.left(FirstSubBlock) + QByteArray("\x02\x00\x01\x00;", 5);
    }

    void leftToQt()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(gif::readPlain(bytes, Bound).isNull());
    }

    void aPictureOverTheBound()
    {
        QVERIFY(gif::readPlain(kat(), 489 * 481 * 4 - 1).isNull());
        QVERIFY(!gif::readPlain(kat(), 489 * 481 * 4).isNull());
    }

    // Bytes of the image data changed at random (a fixed series): whatever our way still takes
    // is what Qt's reader makes of it too.
    void spoiledDataReadAsQtReadsIt()
    {
        const QByteArray good = kat();
        QRandomGenerator random(20261218);
        int taken = 0;
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = good;
            for (int n = 1 + int(random.bounded(3)); n > 0; --n) {
                const qsizetype at = FirstSubBlock + random.bounded(good.size() - FirstSubBlock - 1);
                bytes[at] = char(random.bounded(256));
            }
            const QImage ours = gif::readPlain(bytes, Bound);
            if (ours.isNull())
                continue;
            ++taken;
            QVERIFY2(sameImage(ours, readByQt(bytes)), qPrintable(QStringLiteral("round %1").arg(round)));
        }
        QVERIFY(taken > 0);
    }
};

QTEST_MAIN(TestGif)
#include "test_gif.moc"
