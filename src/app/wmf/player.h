#pragma once

#include "wmf/metafile.h"
#include "wmf/records.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <vector>

namespace wmf {

QString invalid(const char* why);

// One framed record: its function and where its parameters lie in the file.
struct Record {
    quint16 function;
    quint32 offset; // bytes from the start of the file to the first parameter word
    quint32 words;  // parameter words (the record's size minus its 3-word header)
};

} // namespace wmf

struct wmf::Metafile::Data {
    QByteArray bytes;
    QRectF frame;
    int inch = 1440;
    quint16 objects = 0;
    std::vector<Record> records;
    // Bitmaps decoded while checking, in the order their records play (null when not drawable).
    std::vector<QImage> images;
};

namespace wmf {

struct PenData {
    quint16 style = 0;
    qreal width = 0;
    QColor color = Qt::black;
};

struct BrushData {
    quint16 style = 0;
    QColor color = Qt::white;
    quint16 hatch = 0;
    int image = -1;
};

struct FontData {
    qint16 height = 0;
    qint16 escapement = 0;
    qint16 weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint8 charset = 0;
    QString face;

    bool operator==(const FontData&) const = default;
};

struct GdiObject {
    enum Kind : quint8 { Empty, Pen, Brush, Font, Other };
    Kind kind = Empty;
    PenData pen;
    BrushData brush;
    FontData font;
};

// Everything SAVEDC keeps.
struct DcState {
    QPointF windowOrg, windowExt, viewportOrg, viewportExt;
    int mapMode = 1;
    PenData pen;
    BrushData brush;
    FontData font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    int bkMode = 2;
    quint16 textAlign = 0;
    int fillMode = 1;
    int stretchMode = 1;
    QPointF position;
    // The clip, in target coordinates: a plain rectangle until something is excluded from it.
    bool clipped = false;
    bool clipIsRect = true;
    QRectF clipRect;
    QPainterPath clip;
};

// Plays the records: without a painter it only checks them (and decodes bitmaps into `decodeInto`),
// with a painter it draws them into `target`.
class Player {
public:
    Player(const Metafile::Data& data, QPainter* painter, const QRectF& target,
           std::vector<QImage>* decodeInto = nullptr);

    // False with a message when a record is malformed (only ever while checking).
    bool run(QString* error);

private:
    struct Params;

    bool play(const Record& r, QString* error);
    bool create(const GdiObject& object);
    bool objectIndex(quint16 index, QString* error) const;

    void mappingChanged();
    bool setExtent(QPointF& extent, qreal x, qreal y);
    void applyTransform();
    QTransform logicalToTarget() const;
    void applyClip(); // when changed; applyTransform() calls it, so every drawing sees the clip
    void clipRect(const QRectF& logical, bool exclude);

    // The cost of painting, added up while checking (see kMaxWork).
    bool charge(double units, QString* error);
    double area(const QRectF& logical) const;
    double outline(const QList<QPolygonF>& parts, bool closed, bool filled) const;
    double box(const QRectF& logical) const;
    double lengthWork(bool filled) const;
    double glyphWork() const;

    QPen pen() const;
    QBrush brush() const;
    template <typename Draw> void shape(Draw&& draw, bool filled = true);

    void arc(const Params& p, int kind);
    // The font of the last text, kept while the font and the vertical scale stay the same.
    struct TextFont {
        FontData data;
        qreal sy = -1;
        QFont font;
        QFontMetricsF metrics{QFont()};
        QRawFont raw; // made when a record places its characters itself
        bool visible = false;
    };
    TextFont makeTextFont(const FontData& font, qreal sy) const;
    void text(QPointF at, const QByteArray& bytes, const std::vector<qreal>& dx, quint16 options,
              const QRectF* rect);
    enum class Dib { Ok, Unsupported, Bad };
    Dib decodeDib(const uchar* bits, qint64 size, quint16 usage, QImage* image, bool* bottomUp, QString* error);
    bool bitmap(const Params& p, quint32 dibAt, quint16 usage, QRect src, const QRectF& dest, quint32 rop,
                QString* error);
    void blitImage(const QImage& image, const QRectF& dest, quint32 rop);
    void patBlt(const QRectF& dest, quint32 rop);

    const Metafile::Data& data_;
    QPainter* painter_;
    QRectF target_;
    std::vector<QImage>* decodeInto_;
    QTransform frameToTarget_;
    QTransform toTarget_; // logical units to target coordinates, for the current mapping
    QTransform base_;
    bool callerClipped_ = false;
    QPainterPath callerClip_;

    DcState dc_;
    std::vector<DcState> saved_;
    std::vector<GdiObject> objects_;
    std::size_t nextImage_ = 0;
    qint64 points_ = 0;
    qint64 pixels_ = 0;
    qint64 chars_ = 0;
    double work_ = 0;
    TextFont textFont_;
    QStringList faces_;
    bool transformDirty_ = true;
    bool clipDirty_ = false; // the clip is set on the painter just before the next drawing
};

} // namespace wmf
