#include "picture.h"

#include "program.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw PlatformFailure(QStringLiteral("Het bestand is niet gevonden: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformFailure(QStringLiteral("Het bestand kan niet worden geopend: %1").arg(path));
    return file.readAll();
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
    return fromBytes(readFile(path), path);
}

Picture Picture::fromBytes(const QByteArray& bytes, const QString& path)
{
    Picture picture;
    if (wmf::Metafile::isPlaceable(bytes)) {
        QString error;
        picture.vector = wmf::Metafile::parse(bytes, &error);
        if (picture.vector.isNull())
            throw PlatformFailure(QStringLiteral("Deze tekening is beschadigd: %1 (%2)").arg(path, error));
        return picture;
    }

    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Our pictures are small; refuse anything that would decode into a huge allocation.
    reader.setAllocationLimit(64);
    if (!reader.read(&picture.raster))
        throw PlatformFailure(QStringLiteral("Dit bestand is geen afbeelding: %1").arg(path));
    return picture;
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
    if (!vector.isNull()) {
        painter.setRenderHint(QPainter::Antialiasing);
        vector.paint(painter, target);
    } else if (!raster.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, raster);
    }
    painter.restore();
}
