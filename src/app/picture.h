#pragma once

#include "wmf/metafile.h"

#include <QImage>
#include <QMetaType>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// A picture for an Image control: a raster image (GIF, JPEG, icon) or a placeable
// Windows Metafile, which paints itself sharply at any size.
class Picture {
public:
    Picture() = default;

    // Reads a picture from a file or a built-in resource (":/pictures/…"). A file that is
    // missing or is not a picture is a platform failure: it throws PlatformFailure.
    static Picture load(const QString& path);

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
};

Q_DECLARE_METATYPE(Picture)
