#include "picture.h"

#include "contentfile.h"
#include "gif.h"
#include "program.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

#include <cmath>

namespace {

// The largest picture we ship is some 50 kB; a picture is read whole on the UI thread, so a
// bound far above ours keeps a stray file of gigabytes (or an endless device) from freezing
// the screen while it fills memory.
constexpr qint64 MaxPictureBytes = 8 * 1024 * 1024;

QByteArray readFile(const QString& path)
{
    return ContentFile::read(path, MaxPictureBytes);
}

} // namespace

Picture Picture::load(const QString& path)
{
    // Built-in pictures never change: decode each once and share it. Files on disk are
    // read at the moment they are assigned, as the screens expect.
    if (path.startsWith(QLatin1String(":/"))) {
        static QHash<QString, Picture> builtIn;
        auto it = builtIn.constFind(path);
        if (it == builtIn.constEnd())
            it = builtIn.insert(path, fromBytes(readFile(path), path));
        return *it;
    }
    // A file holding the very bytes of one decoded before is that picture again: a screen
    // shown anew neither decodes its pictures nor draws its metafiles once more. The table
    // is shared by the threads that load a screen's pictures side by side.
    static QMutex guard;
    static QHash<QByteArray, Picture> decoded;
    static qsizetype heldBytes = 0;
    // What the table holds, file and decoded pixels: the pictures of all our screens together
    // come to about 12 MB. Past the bound the table starts afresh; a picture that alone is
    // larger than a quarter of it is decoded each time instead of kept.
    constexpr qsizetype MaxHeldBytes = 32 * 1024 * 1024;
    const QByteArray bytes = readFile(path);
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    {
        const QMutexLocker locked(&guard);
        const auto it = decoded.constFind(bytes);
        if (it != decoded.constEnd()) {
            Picture known = *it;
            known.fileName = fileName;
            return known;
        }
    }
    const Picture picture = fromBytes(bytes, path);
    const qsizetype held = bytes.size() + picture.raster.sizeInBytes();
    if (held > MaxHeldBytes / 4)
        return picture;
    const QMutexLocker locked(&guard);
    if (heldBytes + held > MaxHeldBytes) {
        decoded.clear();
        heldBytes = 0;
    }
    if (!decoded.contains(bytes)) {
        decoded.insert(bytes, picture);
        heldBytes += held;
    }
    return picture;
}

QList<Picture> Picture::loadAll(const QStringList& paths)
{
    // Decoding is most of the time a gallery screen takes to come up (a 400 kB picture
    // takes ~2 ms, much of it the kernel handing out fresh pages), and the pictures do not
    // depend on each other. Built-in ones come from a shared table and stay on this thread.
    QList<Picture> pictures(paths.size());
    QStringList failures(paths.size());
    QList<qsizetype> files;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (paths[i].startsWith(QLatin1String(":/")))
            pictures[i] = load(paths[i]);
        else
            files << i;
    }
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype k; (k = next++) < files.size();) {
            const qsizetype i = files[k];
            try {
                pictures[i] = load(paths[i]);
            } catch (const PlatformFailure& failure) {
                failures[i] = failure.message();
            }
        }
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int helpers = int(std::clamp<qsizetype>(files.size() - 1, 0, pool.maxThreadCount()));
    QSemaphore finished;
    for (int h = 0; h < helpers; ++h)
        pool.start([&] {
            work();
            finished.release();
        });
    work();
    finished.acquire(helpers);
    for (const QString& failure : std::as_const(failures)) {
        if (!failure.isEmpty())
            throw PlatformFailure(failure);
    }
    return pictures;
}

namespace {

// A file that ends before its last block is damaged, even where the decoder would show
// what it has: the rest would be a black block. A GIF must hold every block up to its
// trailer, JPEG its end-of-image marker; an icon's images lie inside the file.
bool endsEarly(const QByteArray& bytes, const QByteArray& format)
{
    if (format == "gif")
        return !gif::complete(bytes);
    if (format == "jpeg")
        return bytes.lastIndexOf(QByteArray("\xFF\xD9", 2)) < 0;
    if (format == "ico") {
        if (bytes.size() < 6)
            return true;
        const auto u16 = [&](qsizetype at) { return quint16(uchar(bytes[at]) | uchar(bytes[at + 1]) << 8); };
        const auto u32 = [&](qsizetype at) { return quint32(u16(at) | quint32(u16(at + 2)) << 16); };
        const int count = u16(4);
        if (bytes.size() < 6 + 16 * qsizetype(count))
            return true;
        for (int i = 0; i < count; ++i) {
            const qsizetype entry = 6 + 16 * qsizetype(i);
            if (quint64(u32(entry + 12)) + u32(entry + 8) > quint64(bytes.size()))
                return true;
        }
    }
    return false;
}

// Our pictures are small; refuse anything that would decode into a huge allocation.
constexpr qsizetype MaxDecodedBytes = 64 * 1024 * 1024;

// A null image when Qt's readers cannot make a picture of the bytes; `format` is the one tried.
QImage readWithQt(const QByteArray& bytes, QByteArray* format)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Our three formats are told by their first bytes. Named, the reader goes straight to
    // the right plugin; left to guess, it loads every image plugin installed, one by one,
    // until one says yes (it still guesses when the named one cannot read the file).
    if (bytes.startsWith("GIF8"))
        reader.setFormat("gif");
    else if (bytes.startsWith("\xFF\xD8\xFF"))
        reader.setFormat("jpeg");
    else if (bytes.startsWith(QByteArray("\0\0\1\0", 4)))
        reader.setFormat("ico");
    reader.setAllocationLimit(int(MaxDecodedBytes / (1024 * 1024)));
    // Asked before reading: once the image is read, the reader no longer names its format.
    *format = reader.format();
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace

Picture Picture::fromBytes(const QByteArray& bytes, const QString& path)
{
    Picture picture;
    picture.fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (wmf::Metafile::isPlaceable(bytes)) {
        QString error;
        picture.vector = wmf::Metafile::parse(bytes, &error);
        if (picture.vector.isNull())
            throw PlatformFailure(QStringLiteral("Deze tekening is beschadigd: %1 (%2)").arg(path, error));
        return picture;
    }

    // Our own GIFs take the short way; whatever else a file holds is Qt's reader's to judge.
    QByteArray format = "gif";
    if (bytes.startsWith("GIF8"))
        picture.raster = gif::readPlain(bytes, MaxDecodedBytes);
    if (picture.raster.isNull())
        picture.raster = readWithQt(bytes, &format);
    if (picture.raster.isNull() || endsEarly(bytes, format))
        throw PlatformFailure(QStringLiteral("Dit bestand is geen afbeelding: %1").arg(path));
    return picture;
}

QString Picture::description() const
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> lines;
        QFile file(QStringLiteral(":/pictures/beschrijvingen.txt"));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                const qsizetype tab = line.indexOf(QLatin1Char('\t'));
                if (tab > 0)
                    lines.insert(line.left(tab), line.mid(tab + 1).trimmed());
            }
        }
        return lines;
    }();
    return table.value(fileName);
}

QSize Picture::naturalSize() const
{
    if (!vector.isNull()) {
        const QSizeF s = vector.naturalSize(96);
        return {int(std::lround(s.width())), int(std::lround(s.height()))};
    }
    return raster.size();
}

void Picture::paint(QPainter& painter, const QRectF& target) const
{
    painter.save();
    const QRect pixels = target.toRect();
    const bool reusable = QRectF(pixels) == target && painter.transform().type() <= QTransform::TxTranslate
                          && vector.paintsOnlyOver();
    if (!vector.isNull() && reusable) {
        const qreal ratio = painter.device()->devicePixelRatioF();
        if (rendered->size != pixels.size() || rendered->pixelRatio != ratio) {
            QImage image(pixels.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter onImage(&image);
            onImage.setRenderHint(QPainter::Antialiasing);
            vector.paint(onImage, QRectF(QPointF(0, 0), target.size()));
            onImage.end();
            *rendered = {pixels.size(), ratio, image};
        }
        painter.drawImage(pixels.topLeft(), rendered->image);
    } else if (!vector.isNull()) {
        painter.setRenderHint(QPainter::Antialiasing);
        vector.paint(painter, target);
    } else if (!raster.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, raster);
    }
    painter.restore();
}
