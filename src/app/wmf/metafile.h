#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace wmf {

// A placeable Windows Metafile, parsed and validated once, painted any number of times.
class Metafile {
public:
    // True when the bytes begin with the placeable-metafile key.
    static bool isPlaceable(const QByteArray& bytes);

    // Parses and checks the whole file. A malformed file gives a null Metafile and a
    // message in `error` (never a crash, hang or huge allocation).
    static Metafile parse(const QByteArray& bytes, QString* error);

    bool isNull() const { return !d; }

    // The picture's bounding box in logical units, and its units per inch.
    QRectF frame() const;
    int unitsPerInch() const;

    // Size at the given resolution, from the bounding box and units per inch.
    QSizeF naturalSize(qreal dpi = 96) const;

    // Plays the records so that the bounding box fills `target`.
    void paint(QPainter& painter, const QRectF& target) const;

    // True when no record combines with what lies below the picture (only bitmap and
    // pattern blits can): then painting it onto a transparent image and drawing that image
    // gives the same pixels as painting it in place.
    bool paintsOnlyOver() const;

    struct Data;

private:
    std::shared_ptr<const Data> d;
};

} // namespace wmf
