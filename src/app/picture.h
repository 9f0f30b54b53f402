#pragma once

#include "wmf/metafile.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;

// A picture for an Image control: a raster image (GIF, JPEG, icon) or a placeable
// Windows Metafile, which paints itself sharply at any size.
class Picture {
public:
    Picture() = default;

    // Reads a picture from a file or a built-in resource (":/pictures/…"). A file that is
    // missing or is not a picture is a platform failure: it throws PlatformFailure.
    static Picture load(const QString& path);

    // The same for the pictures of one screen, decoded side by side on the processor's
    // cores: a failure names the first file in the list that failed, as loading them one
    // after another would.
    static QList<Picture> loadAll(const QStringList& paths);

    // The same from bytes already read; `path` names them in the failure message.
    static Picture fromBytes(const QByteArray& bytes, const QString& path);

    bool isNull() const { return raster.isNull() && vector.isNull(); }
    bool isVector() const { return !vector.isNull(); }

    // The picture's own size in pixels at 96 dots per inch.
    QSize naturalSize() const;

    void paint(QPainter& painter, const QRectF& target) const;

    // What the picture shows, in a few Dutch words, from the table of descriptions beside
    // the pictures; empty when the table has no line for the file.
    QString description() const;

private:
    QImage raster;
    QString fileName; // the name of the file it was read from, without its folder
    wmf::Metafile vector;
    // The metafile as last painted, shared by the copies of this picture (a built-in picture
    // is one picture for every screen that shows it): playing it record by record took 1 to
    // 2.5 ms each time a screen showing it was painted.
    struct Rendered {
        QSize size;
        qreal pixelRatio = 0;
        QImage image;
    };
    std::shared_ptr<Rendered> rendered = std::make_shared<Rendered>();
};

Q_DECLARE_METATYPE(Picture)
