// A picture file is read whole only when it is an ordinary file within the bound, and judged by
// whether it holds the whole picture, not by its last byte. (The named pipe, the endless device
// and the huge sparse file are tried on every picture through its screen in the content matrix.)

#include "picture.h"
#include "program.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 Bound = 8 * 1024 * 1024;

QByteArray content(const char* file)
{
    QFile f(QStringLiteral(TONIVERS_SOURCE_DIR "/content/") + QLatin1String(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray kat()
{
    return content("Beeld/kat1.gif");
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestPictureFiles : public QObject {
    Q_OBJECT

private slots:
    void readOrRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("link");    // a link to this instead of the bytes
        QTest::addColumn<QString>("failure"); // a word of the message, or empty: it loads

        const QByteArray good = kat();
        QVERIFY(good.endsWith(';'));
        QTest::newRow("intact") << good << QString() << QString();
        QTest::newRow("a line break after the trailer") << good + '\n' << QString() << QString();
        QTest::newRow("padded up to the bound") << good + QByteArray(Bound - good.size(), '\0') << QString() << QString();
        QTest::newRow("a byte over the bound") << good + QByteArray(Bound + 1 - good.size(), '\0') << QString() << "groot";
        QTest::newRow("cut before the trailer") << good.chopped(1) << QString() << "afbeelding";
        QTest::newRow("cut in the image data") << good.left(good.size() / 2) << QString() << "afbeelding";
        // A trailer byte where the data has not ended yet ends no picture.
        QTest::newRow("cut, ending in the trailer's byte") << good.left(good.size() / 2) + ';' << QString() << "afbeelding";
        QTest::newRow("a link to /dev/urandom") << QByteArray() << "/dev/urandom" << "geen gewoon bestand";
        QTest::newRow("a link to nothing") << QByteArray() << "weg.gif" << "niet gevonden";
    }

    void readOrRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, link);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kat1.gif"));
        if (link.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        } else {
            QVERIFY(QFile::link(link, path));
        }
        try {
            const Picture picture = Picture::load(path);
            QVERIFY2(failure.isEmpty(), "loaded");
            QCOMPARE(picture.naturalSize(), Picture::load(QStringLiteral(TONIVERS_SOURCE_DIR "/content/Beeld/kat1.gif")).naturalSize());
        } catch (const PlatformFailure& refused) {
            QVERIFY2(!failure.isEmpty(), qPrintable(refused.message()));
            QVERIFY2(refused.message().contains(failure) && refused.message().contains(path), qPrintable(refused.message()));
        }
    }

    // A picture is what its file holds when it is assigned, though bytes decoded once are
    // not decoded again: a file replaced or damaged in between is seen, and the same bytes
    // under another name are described by that name.
    void whatTheFileHoldsNow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kat1.gif"));
        const QByteArray cat = kat(), carillon = content("Beeld2/carillon2.gif");
        QVERIFY(!cat.isEmpty() && !carillon.isEmpty());
        QVERIFY(write(path, cat));
        QCOMPARE(Picture::load(path).naturalSize(), QSize(489, 481));
        QVERIFY(write(path, carillon));
        QCOMPARE(Picture::load(path).naturalSize(), QSize(129, 121));
        QVERIFY(write(path, cat.chopped(1)));
        QVERIFY_THROWS_EXCEPTION(PlatformFailure, Picture::load(path));
        QVERIFY(write(path, cat));
        const QString renamed = dir.filePath(QStringLiteral("carillon2.gif"));
        QVERIFY(write(renamed, cat));
        QCOMPARE(Picture::load(renamed).description(), QStringLiteral("carillon"));
        QCOMPARE(Picture::load(path).description(), QStringLiteral("vrolijke kat tussen muzieknoten"));
    }
};

QTEST_MAIN(TestPictureFiles)
#include "test_picturefiles.moc"
