#include "wmf/player.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace wmf {

namespace {

// The object table is as large as the header says, within these bounds: some writers count
// too few objects, none needs thousands.
constexpr int kMinObjects = 16;
constexpr int kMaxObjects = 4096;
// Deeper SAVEDC nesting is ignored, so an endless run of saves costs nothing.
constexpr std::size_t kMaxSaveDepth = 256;
// All polygons, polylines and poly-polygons of a file together.
constexpr qint64 kMaxPoints = 250'000;
// One bitmap, and all bitmaps of a file together (4 bytes a pixel once decoded).
constexpr qint64 kMaxBitmapPixels = 1 << 22;
constexpr qint64 kMaxTotalPixels = 1 << 23;
// All characters of all text records.
constexpr qint64 kMaxChars = 200'000;
// Window and viewport values beyond this are not a drawing but an attempt to overflow.
constexpr qreal kMaxMapping = 1 << 24;
// A clip path this complex stops taking further clip records.
constexpr int kMaxClipElements = 500;
// Text larger than this many target units is drawn at this size.
constexpr qreal kMaxTextPixels = 4096;
// Different font faces a file may name.
constexpr qsizetype kMaxFaces = 16;
// What painting a file may cost, added up while checking it, in units of about 5 µs of painting
// at 400x400 (measured on this kind of machine, busy): every drawing record costs one, every
// point half a unit, a shape covering the whole frame ten more, each frame diagonal of outline
// 40 to fill, 30 to stroke with a thin pen and 70 with a wide one, and a shape whose edges cross
// each scanline many times the square of that number (see outline()); characters cost by their
// size (see glyphWork()). The cap is about a second of painting; clip art stays far below it
// (the Inkscape drawings of the fidelity set add up to a few hundred units), so only a file
// built to keep the painter busy comes near it.
constexpr double kMaxWork = 200'000;
constexpr double kAreaWork = 10;
constexpr double kPointWork = 0.5;
constexpr double kFillWork = 40;
constexpr double kThinPenWork = 30;
constexpr double kWidePenWork = 70;
constexpr double kFillCrossingWork = 0.2;
constexpr double kWideCrossingWork = 2.4;
constexpr double kCharWork = 0.5;
constexpr double kGlyphWork = 60; // per character, times its height in frame diagonals

enum : quint16 { BkTransparent = 1, BkOpaque = 2 };
enum : quint16 { MmIsotropic = 7 };
enum : quint16 { Alternate = 1, Winding = 2 };
enum : quint16 { PsNull = 5 };
enum : quint16 { BsSolid = 0, BsNull = 1, BsHatched = 2, BsPattern = 3, BsDibPattern = 5 };
enum : quint16 { EtoOpaque = 0x0002, EtoClipped = 0x0004 };
enum : quint16 { TaUpdateCp = 0x0001, TaHorizontal = 0x0006, TaRight = 0x0002, TaCenter = 0x0006,
                 TaVertical = 0x0018, TaBottom = 0x0008, TaBaseline = 0x0018 };
enum : quint32 { SrcAnd = 0x008800C6, SrcPaint = 0x00EE0086, SrcInvert = 0x00660046,
                 Blackness = 0x00000042, Whiteness = 0x00FF0062 };
enum : quint16 { DibPalColors = 1 };
enum : quint16 { Halftone = 4 };

quint16 le16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
quint32 le32(const uchar* p) { return le16(p) | (quint32(le16(p + 2)) << 16); }

// Windows-1252, the code page of nearly every metafile's text; 0x80-0x9F differ from Latin-1.
QString decodeText(const QByteArray& bytes)
{
    static constexpr char16_t k80[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    QString s(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        s[i] = QChar(c >= 0x80 && c < 0xA0 ? k80[c - 0x80] : char16_t(c));
    }
    return s;
}

} // namespace

// A record's parameters; reading past them gives zero, so a short record can never read the
// next one's bytes. Counts are checked against `words` before they are used.
struct Player::Params {
    const uchar* p;
    quint32 words;

    quint16 u(quint32 i) const { return i < words ? le16(p + 2 * std::size_t(i)) : 0; }
    qint16 s(quint32 i) const { return qint16(u(i)); }
    quint32 u32(quint32 i) const { return u(i) | (quint32(u(i + 1)) << 16); }
    QColor color(quint32 i) const { return QColor(u(i) & 0xFF, u(i) >> 8, u(i + 1) & 0xFF); }
    // Points are stored x first; most other coordinates are stored y first.
    QPointF xy(quint32 i) const { return QPointF(s(i), s(i + 1)); }
    QPointF yx(quint32 i) const { return QPointF(s(i + 1), s(i)); }
    // A rectangle stored bottom, right, top, left.
    QRectF brtl(quint32 i) const
    {
        return QRectF(QPointF(s(i + 3), s(i + 2)), QPointF(s(i + 1), s(i))).normalized();
    }
    const uchar* at(quint32 i) const { return p + 2 * std::size_t(i); }
};

Player::Player(const Metafile::Data& data, QPainter* painter, const QRectF& target,
               std::vector<QImage>* decodeInto)
    : data_(data), painter_(painter), target_(target), decodeInto_(decodeInto)
{
    const QRectF f = data.frame;
    dc_.windowOrg = dc_.viewportOrg = f.topLeft();
    dc_.windowExt = dc_.viewportExt = QPointF(f.width(), f.height());
    objects_.resize(std::clamp<int>(data.objects, kMinObjects, kMaxObjects));
    if (painter_) {
        const qreal sx = target.width() / f.width(), sy = target.height() / f.height();
        frameToTarget_ = QTransform(sx, 0, 0, sy, target.left() - f.left() * sx, target.top() - f.top() * sy);
        base_ = painter_->worldTransform();
        callerClipped_ = painter_->hasClipping();
        if (callerClipped_)
            callerClip_ = painter_->clipPath();
        painter_->setRenderHint(QPainter::Antialiasing);
        painter_->setRenderHint(QPainter::TextAntialiasing);
    }
    mappingChanged();
}

bool Player::run(QString* error)
{
    for (const Record& r : data_.records) {
        if (r.function == rec::Eof)
            break;
        if (!play(r, error))
            return false;
    }
    return true;
}

bool Player::objectIndex(quint16 index, QString* error) const
{
    if (index < objects_.size())
        return true;
    if (error)
        *error = invalid("objectnummer buiten de objecttabel");
    return false;
}

bool Player::create(const GdiObject& object)
{
    // Windows takes the lowest free slot; a full table refuses the object.
    auto slot = std::find_if(objects_.begin(), objects_.end(),
                             [](const GdiObject& o) { return o.kind == GdiObject::Empty; });
    if (slot != objects_.end())
        *slot = object;
    return true;
}

void Player::mappingChanged()
{
    qreal sx = dc_.viewportExt.x() / dc_.windowExt.x();
    qreal sy = dc_.viewportExt.y() / dc_.windowExt.y();
    if (dc_.mapMode == MmIsotropic) {
        const qreal m = std::min(std::abs(sx), std::abs(sy));
        sx = std::copysign(m, sx);
        sy = std::copysign(m, sy);
    }
    const QTransform logical(sx, 0, 0, sy, dc_.viewportOrg.x() - dc_.windowOrg.x() * sx,
                             dc_.viewportOrg.y() - dc_.windowOrg.y() * sy);
    toTarget_ = logical * frameToTarget_;
    transformDirty_ = true;
}

bool Player::setExtent(QPointF& extent, qreal x, qreal y)
{
    // Windows refuses a zero extent; so do we, keeping the previous one.
    if (x == 0 || y == 0 || std::abs(x) > kMaxMapping || std::abs(y) > kMaxMapping)
        return false;
    extent = QPointF(x, y);
    mappingChanged();
    return true;
}

static bool saneOrigin(QPointF p)
{
    return std::abs(p.x()) <= kMaxMapping && std::abs(p.y()) <= kMaxMapping;
}

bool Player::charge(double units, QString* error)
{
    if (painter_)
        return true;
    work_ += units;
    if (work_ <= kMaxWork)
        return true;
    if (error)
        *error = invalid("tekening te bewerkelijk om te tekenen");
    return false;
}

double Player::area(const QRectF& logical) const
{
    const QRectF f = data_.frame;
    const QRectF r = toTarget_.mapRect(logical.normalized()).intersected(f);
    return kAreaWork * r.width() * r.height() / (f.width() * f.height());
}

double Player::lengthWork(bool filled) const
{
    double work = filled && dc_.brush.style != BsNull ? kFillWork : 0;
    if ((dc_.pen.style & 0x000F) != PsNull) {
        const QRectF f = data_.frame;
        const qreal width = dc_.pen.width * std::sqrt(std::abs(toTarget_.determinant()));
        // Two pixels at 400x400 and more: the stroker's outline is what costs.
        work += width * 200 > std::max(f.width(), f.height()) ? kWidePenWork : kThinPenWork;
    }
    return work;
}

double Player::outline(const QList<QPolygonF>& parts, bool closed, bool filled) const
{
    const QRectF f = data_.frame;
    const qreal diagonal = std::hypot(f.width(), f.height());
    double length = 0, rise = 0;
    qreal top = 0, bottom = 0;
    bool first = true;
    for (const QPolygonF& logical : parts) {
        const qsizetype n = logical.size();
        for (qsizetype i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
            const QPointF a = toTarget_.map(logical[i]), b = toTarget_.map(logical[(i + 1) % n]);
            // What lies beyond the frame is clipped away cheaply.
            length += std::min(QLineF(a, b).length(), 2 * diagonal);
            rise += std::min(std::abs(b.y() - a.y()), 2 * f.height());
            top = first ? std::min(a.y(), b.y()) : std::min({top, a.y(), b.y()});
            bottom = first ? std::max(a.y(), b.y()) : std::max({bottom, a.y(), b.y()});
            first = false;
        }
    }
    double work = lengthWork(filled) * length / diagonal;
    // The antialiasing rasterizer sorts the edges crossing a scanline one by one, so a shape
    // whose edges cross each scanline a thousand times costs as much as a million small shapes.
    const double crossing = (filled && dc_.brush.style != BsNull ? kFillCrossingWork : 0)
                            + (lengthWork(false) >= kWidePenWork ? kWideCrossingWork : 0);
    if (crossing > 0 && rise > 0) {
        const double height = std::clamp<double>(bottom - top, f.height() / 400, 2 * f.height());
        const double crossings = rise / height;
        work += crossing * crossings * crossings * height / f.height();
    }
    for (const QPolygonF& part : parts)
        work += kPointWork * double(part.size());
    return work;
}

double Player::glyphWork() const
{
    // Large glyphs are filled as outlines, which costs by their size.
    const QRectF f = data_.frame;
    const qreal em = (dc_.font.height ? std::abs(qreal(dc_.font.height)) : 12) * std::abs(toTarget_.m22());
    return kCharWork + kGlyphWork * std::min<qreal>(em / std::hypot(f.width(), f.height()), 2);
}

double Player::box(const QRectF& logical) const
{
    const QRectF r = logical.normalized();
    // Filling a box costs its area; only its outline costs by length.
    return area(r) + outline({QPolygonF(r)}, true, false);
}

void Player::applyTransform()
{
    applyClip();
    if (!transformDirty_)
        return;
    painter_->setTransform(toTarget_ * base_);
    transformDirty_ = false;
}

void Player::applyClip()
{
    if (!painter_ || !clipDirty_)
        return;
    clipDirty_ = false;
    painter_->setTransform(base_);
    transformDirty_ = true;
    if (callerClipped_)
        painter_->setClipPath(callerClip_);
    else if (!dc_.clipped)
        painter_->setClipping(false);
    if (dc_.clipped) {
        const auto op = callerClipped_ ? Qt::IntersectClip : Qt::ReplaceClip;
        if (dc_.clipIsRect)
            painter_->setClipRect(dc_.clipRect, op);
        else
            painter_->setClipPath(dc_.clip, op);
    }
}

void Player::clipRect(const QRectF& logical, bool exclude)
{
    if (!painter_)
        return;
    const QRectF r = toTarget_.mapRect(logical);
    if (!dc_.clipped) {
        dc_.clipped = true;
        if (!exclude) {
            dc_.clipIsRect = true;
            dc_.clipRect = r;
        } else {
            // Everything but the rectangle: start from far beyond anything the picture can reach.
            const QRectF all = target_.adjusted(-1e5, -1e5, 1e5, 1e5).united(r.adjusted(-1, -1, 1, 1));
            QPainterPath a, b;
            a.addRect(all);
            b.addRect(r);
            dc_.clipIsRect = false;
            dc_.clip = a.subtracted(b);
        }
    } else if (dc_.clipIsRect && !exclude) {
        dc_.clipRect = dc_.clipRect.intersected(r);
    } else {
        if (dc_.clipIsRect) {
            dc_.clip = QPainterPath();
            dc_.clip.addRect(dc_.clipRect);
            dc_.clipIsRect = false;
        }
        if (dc_.clip.elementCount() > kMaxClipElements)
            return;
        QPainterPath b;
        b.addRect(r);
        dc_.clip = exclude ? dc_.clip.subtracted(b) : dc_.clip.intersected(b);
    }
    clipDirty_ = true;
}

QPen Player::pen() const
{
    const PenData& d = dc_.pen;
    const quint16 style = d.style & 0x000F;
    if (style == PsNull)
        return Qt::NoPen;
    QPen pen(d.color);
    const qreal scale = std::sqrt(std::abs(toTarget_.determinant()));
    if (d.width * scale < 1) {
        // Windows draws every pen at least one device pixel wide; only such thin pens are dashed.
        pen.setCosmetic(true);
        pen.setWidthF(1);
        switch (style) {
        case 1: pen.setDashPattern({18, 6}); break;
        case 2: pen.setDashPattern({3, 3}); break;
        case 3: pen.setDashPattern({9, 6, 3, 6}); break;
        case 4: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    } else {
        pen.setWidthF(d.width);
    }
    switch (d.style & 0x0F00) {
    case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
    case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (d.style & 0xF000) {
    case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    return pen;
}

QBrush Player::brush() const
{
    const BrushData& d = dc_.brush;
    switch (d.style) {
    case BsNull: return Qt::NoBrush;
    case BsHatched: {
        static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(d.color, d.hatch < 6 ? hatches[d.hatch] : Qt::SolidPattern);
    }
    case BsPattern:
    case BsDibPattern:
        if (d.image >= 0 && std::size_t(d.image) < data_.images.size() && !data_.images[d.image].isNull()) {
            // Windows tiles a pattern in device pixels, whatever the mapping.
            QBrush b(data_.images[std::size_t(d.image)]);
            const qreal sx = std::abs(toTarget_.m11()), sy = std::abs(toTarget_.m22());
            if (sx > 0 && sy > 0)
                b.setTransform(QTransform::fromScale(1 / sx, 1 / sy));
            return b;
        }
        return QBrush(Qt::black, Qt::Dense4Pattern);
    default: return QBrush(d.color);
    }
}

template <typename Draw> void Player::shape(Draw&& draw, bool filled)
{
    applyTransform();
    if (filled && dc_.brush.style == BsHatched && dc_.bkMode == BkOpaque) {
        // Hatches are drawn over the background colour when the background mode is opaque.
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(dc_.bkColor);
        draw();
    }
    painter_->setPen(pen());
    painter_->setBrush(filled ? brush() : QBrush(Qt::NoBrush));
    draw();
}

void Player::arc(const Params& p, int kind)
{
    const QPointF end = p.yx(0), start = p.yx(2);
    const QRectF r = p.brtl(4);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QPointF c = r.center();
    const qreal a = r.width() / 2, b = r.height() / 2;
    // Qt's angles are those of the ellipse squeezed to a circle, so the radial through a point
    // is found in that circle.
    auto angle = [&](QPointF q) { return qRadiansToDegrees(std::atan2(-(q.y() - c.y()) / b, (q.x() - c.x()) / a)); };
    const qreal t0 = angle(start), t1 = angle(end);
    // Windows draws counterclockwise as seen on the device; a flipped mapping turns that around
    // in logical coordinates.
    qreal sweep = t1 - t0;
    if (toTarget_.determinant() > 0) {
        if (sweep <= 0)
            sweep += 360;
    } else if (sweep >= 0) {
        sweep -= 360;
    }
    QPainterPath path;
    if (kind == 1) {
        path.moveTo(c);
        path.arcTo(r, t0, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(r, t0);
        path.arcTo(r, t0, sweep);
        if (kind == 2)
            path.closeSubpath();
    }
    shape([&] { painter_->drawPath(path); }, kind != 0);
}

Player::TextFont Player::makeTextFont(const FontData& fd, qreal sy) const
{
    TextFont t;
    t.data = fd;
    t.sy = sy;
    QFont font(fd.face.isEmpty() ? QStringLiteral("Arial") : fd.face);
    font.setWeight(QFont::Weight(std::clamp<int>(fd.weight > 0 ? fd.weight : 400, 1, 1000)));
    font.setItalic(fd.italic);
    font.setUnderline(fd.underline);
    font.setStrikeOut(fd.strikeOut);
    // Negative heights are the character height, positive ones the cell height (with the
    // internal leading); zero is the default size.
    qreal em = (fd.height ? std::abs(qreal(fd.height)) : 12) * sy;
    if (fd.height > 0) {
        font.setPixelSize(256);
        const QFontMetricsF m(font);
        const qreal cell = (m.ascent() + m.descent()) / 256;
        if (cell > 0)
            em /= cell;
    }
    em = std::min(em, kMaxTextPixels);
    if (em < 0.25)
        return t;
    const qreal dpi = painter_->device() ? painter_->device()->logicalDpiY() : 96;
    font.setPointSizeF(em * 72 / (dpi > 0 ? dpi : 96));
    t.font = font;
    t.metrics = QFontMetricsF(font, painter_->device());
    t.visible = true;
    return t;
}

void Player::text(QPointF at, const QByteArray& bytes, const std::vector<qreal>& dx, quint16 options,
                  const QRectF* rect)
{
    applyTransform();
    if (rect && (options & EtoOpaque))
        painter_->fillRect(*rect, dc_.bkColor);
    if (bytes.isEmpty())
        return;

    const FontData& fd = dc_.font;
    const qreal sx = std::abs(toTarget_.m11()), sy = std::abs(toTarget_.m22());
    if (textFont_.sy != sy || !(textFont_.data == fd))
        textFont_ = makeTextFont(fd, sy);
    if (!textFont_.visible)
        return;
    const QFont& font = textFont_.font;
    const QFontMetricsF& m = textFont_.metrics;
    const QString s = decodeText(bytes);


    qreal width = 0;
    if (!dx.empty()) {
        for (qreal d : dx)
            width += d * sx;
    } else {
        width = m.horizontalAdvance(s);
    }
    const bool updateCp = dc_.textAlign & TaUpdateCp;
    if (updateCp)
        at = dc_.position;

    qreal x0 = 0, y0 = 0;
    switch (dc_.textAlign & TaHorizontal) {
    case TaRight: x0 = -width; break;
    case TaCenter: x0 = -width / 2; break;
    default: break;
    }
    switch (dc_.textAlign & TaVertical) {
    case TaBaseline: break;
    case TaBottom: y0 = -m.descent(); break;
    default: y0 = m.ascent(); break;
    }

    painter_->save();
    if (rect && (options & EtoClipped))
        painter_->setClipRect(*rect, Qt::IntersectClip);
    const QPointF origin = toTarget_.map(at);
    QTransform t;
    t.translate(origin.x(), origin.y());
    t.rotate(-fd.escapement / 10.0);
    painter_->setTransform(t * base_);
    if (dc_.bkMode == BkOpaque && !(rect && (options & EtoOpaque)))
        painter_->fillRect(QRectF(x0, y0 - m.ascent(), width, m.ascent() + m.descent()), dc_.bkColor);
    painter_->setFont(font);
    painter_->setPen(dc_.textColor);
    if (dx.empty()) {
        painter_->drawText(QPointF(x0, y0), s);
    } else {
        // Placed glyph by glyph at the record's advances; one glyph run is far cheaper than a
        // text layout per character.
        if (!textFont_.raw.isValid())
            textFont_.raw = QRawFont::fromFont(font);
        const QList<quint32> glyphs = textFont_.raw.glyphIndexesForString(s);
        QList<QPointF> positions;
        positions.reserve(s.size());
        qreal x = x0;
        for (qsizetype i = 0; i < s.size(); ++i) {
            positions.append(QPointF(x, y0));
            x += dx[std::size_t(i)] * sx;
        }
        if (glyphs.size() == positions.size()) {
            QGlyphRun run;
            run.setRawFont(textFont_.raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            run.setUnderline(font.underline());
            run.setStrikeOut(font.strikeOut());
            painter_->drawGlyphRun(QPointF(0, 0), run);
        } else {
            for (qsizetype i = 0; i < s.size(); ++i)
                painter_->drawText(positions[i], QString(s[i]));
        }
    }
    painter_->restore();
    transformDirty_ = true;
    if (updateCp && sx > 0)
        dc_.position.rx() += width / sx;
}

Player::Dib Player::decodeDib(const uchar* bits, qint64 size, quint16 usage, QImage* image, bool* bottomUp,
                              QString* error)
{
    auto bad = [error](const char* why) {
        if (error)
            *error = invalid(why);
        return Dib::Bad;
    };
    if (size < 12)
        return bad("bitmap groter dan zijn record");
    const quint32 headerSize = le32(bits);
    qint64 width, height;
    quint16 bpp;
    quint32 compression = 0, used = 0;
    int entry;
    if (headerSize == 12) {
        width = le16(bits + 4);
        height = le16(bits + 6);
        bpp = le16(bits + 10);
        entry = 3;
    } else if (headerSize >= 40 && headerSize <= size) {
        width = qint32(le32(bits + 4));
        height = qint32(le32(bits + 8));
        bpp = le16(bits + 14);
        compression = le32(bits + 16);
        used = le32(bits + 32);
        entry = 4;
    } else {
        return bad("ongeldige bitmapkop");
    }
    if (width <= 0 || height == 0)
        return bad("bitmap zonder breedte of hoogte");
    *bottomUp = height > 0;
    height = std::abs(height);
    if (width * height > kMaxBitmapPixels)
        return bad("bitmap te groot");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return Dib::Unsupported;
    if (compression != 0)
        return Dib::Unsupported; // run-length and embedded JPEG/PNG bitmaps are not drawn
    if (bpp <= 8 && used > (1u << bpp))
        return bad("kleurentabel te groot");
    const qint64 colours = bpp <= 8 ? (used ? used : (1u << bpp)) : used;
    if (usage == DibPalColors)
        entry = 2;
    const qint64 stride = (width * bpp + 31) / 32 * 4;
    const qint64 paletteAt = headerSize;
    const qint64 pixelsAt = paletteAt + colours * entry;
    if (pixelsAt > size || stride * height > size - pixelsAt)
        return bad("bitmap groter dan zijn record");
    if (pixels_ + width * height > kMaxTotalPixels)
        return bad("te veel bitmapbeeldpunten");
    pixels_ += width * height;
    if (usage == DibPalColors)
        return Dib::Unsupported; // indices into a palette we do not keep

    QRgb palette[256];
    std::fill(std::begin(palette), std::end(palette), qRgb(0, 0, 0));
    if (bpp <= 8) {
        for (qint64 i = 0; i < colours; ++i) {
            const uchar* c = bits + paletteAt + i * entry;
            palette[i] = qRgb(c[2], c[1], c[0]);
        }
    }
    QImage out(int(width), int(height), QImage::Format_RGB32);
    if (out.isNull())
        return Dib::Unsupported;
    for (qint64 y = 0; y < height; ++y) {
        const uchar* row = bits + pixelsAt + (*bottomUp ? height - 1 - y : y) * stride;
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(int(y)));
        for (qint64 x = 0; x < width; ++x) {
            switch (bpp) {
            case 1: dst[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 1]; break;
            case 4: dst[x] = palette[(row[x >> 1] >> (x & 1 ? 0 : 4)) & 0xF]; break;
            case 8: dst[x] = palette[row[x]]; break;
            case 16: {
                const quint16 v = le16(row + 2 * x);
                const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
                dst[x] = qRgb(r << 3 | r >> 2, g << 3 | g >> 2, b << 3 | b >> 2);
                break;
            }
            case 24: dst[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            default: dst[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]); break;
            }
        }
    }
    *image = std::move(out);
    return Dib::Ok;
}

bool Player::bitmap(const Params& p, quint32 dibAt, quint16 usage, QRect src, const QRectF& dest, quint32 rop,
                    QString* error)
{
    if (decodeInto_) {
        if (!charge(1 + 2 * area(dest), error))
            return false;
        QImage image;
        bool bottomUp = true;
        const qint64 size = qint64(p.words - std::min(p.words, dibAt)) * 2;
        const Dib result = decodeDib(p.at(dibAt), size, usage, &image, &bottomUp, error);
        if (result == Dib::Bad)
            return false;
        if (!image.isNull()) {
            // The source rectangle of a bottom-up bitmap is counted from its bottom row.
            if (bottomUp)
                src.moveTop(image.height() - src.top() - src.height());
            const QRect part = src.normalized().intersected(image.rect());
            if (part.isEmpty())
                image = QImage();
            else if (part != image.rect())
                image = image.copy(part);
        }
        decodeInto_->push_back(std::move(image));
        return true;
    }
    if (!painter_ || nextImage_ >= data_.images.size())
        return true;
    const QImage& image = data_.images[nextImage_++];
    if (!image.isNull())
        blitImage(image, dest, rop);
    return true;
}

void Player::blitImage(const QImage& image, const QRectF& dest, quint32 rop)
{
    if (dest.width() == 0 || dest.height() == 0)
        return;
    applyClip();
    // Map the image's own pixels onto the destination, which may be mirrored.
    const QTransform place(dest.width() / image.width(), 0, 0, dest.height() / image.height(), dest.x(), dest.y());
    const QTransform toDevice = place * toTarget_ * base_;
    // The raster engine reads outside an image it draws mirrored and partly off the device
    // (found by fuzzing): a mirrored blit is drawn as a plain one of a mirrored copy.
    const bool mirrored = toDevice.type() <= QTransform::TxScale && (toDevice.m11() < 0 || toDevice.m22() < 0);
    painter_->setTransform(mirrored ? QTransform() : toDevice);
    transformDirty_ = true;
    switch (rop) {
    case SrcAnd: painter_->setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case SrcPaint: painter_->setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    case SrcInvert: painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    default: break;
    }
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, dc_.stretchMode == Halftone);
    if (mirrored)
        painter_->drawImage(toDevice.mapRect(QRectF(image.rect())), image.mirrored(toDevice.m11() < 0, toDevice.m22() < 0));
    else
        painter_->drawImage(QPointF(0, 0), image);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Player::patBlt(const QRectF& dest, quint32 rop)
{
    if (!painter_)
        return;
    applyTransform();
    const QRectF r = dest.normalized();
    if (rop == Blackness)
        painter_->fillRect(r, Qt::black);
    else if (rop == Whiteness)
        painter_->fillRect(r, Qt::white);
    else if (dc_.brush.style != BsNull)
        painter_->fillRect(r, brush());
}

bool Player::play(const Record& r, QString* error)
{
    const Params p{reinterpret_cast<const uchar*>(data_.bytes.constData()) + r.offset, r.words};
    auto fail = [error](const char* why) {
        if (error)
            *error = invalid(why);
        return false;
    };
    auto countPoints = [&](qint64 n) {
        points_ += n;
        return points_ <= kMaxPoints;
    };
    const bool draw = painter_ != nullptr;

    switch (r.function) {
    // The device context and its mapping.
    case rec::SaveDc:
        if (saved_.size() < kMaxSaveDepth)
            saved_.push_back(dc_);
        return true;
    case rec::RestoreDc: {
        const int n = p.s(0);
        std::size_t keep;
        if (n < 0 && std::size_t(-n) <= saved_.size())
            keep = saved_.size() - std::size_t(-n);
        else if (n > 0 && std::size_t(n) <= saved_.size())
            keep = std::size_t(n) - 1;
        else
            return true;
        dc_ = saved_[keep];
        saved_.resize(keep);
        mappingChanged();
        clipDirty_ = true;
        return true;
    }
    case rec::SetMapMode:
        dc_.mapMode = p.u(0);
        mappingChanged();
        return true;
    case rec::SetWindowOrg:
    case rec::SetViewportOrg: {
        const QPointF o = p.yx(0);
        (r.function == rec::SetWindowOrg ? dc_.windowOrg : dc_.viewportOrg) = o;
        mappingChanged();
        return true;
    }
    case rec::OffsetWindowOrg:
    case rec::OffsetViewportOrg: {
        QPointF& o = r.function == rec::OffsetWindowOrg ? dc_.windowOrg : dc_.viewportOrg;
        const QPointF moved = o + p.yx(0);
        if (saneOrigin(moved)) {
            o = moved;
            mappingChanged();
        }
        return true;
    }
    case rec::SetWindowExt:
    case rec::SetViewportExt: {
        const QPointF e = p.yx(0);
        setExtent(r.function == rec::SetWindowExt ? dc_.windowExt : dc_.viewportExt, e.x(), e.y());
        return true;
    }
    case rec::ScaleWindowExt:
    case rec::ScaleViewportExt: {
        // yDenom, yNum, xDenom, xNum
        if (p.words < 4 || p.s(0) == 0 || p.s(2) == 0)
            return true;
        QPointF& e = r.function == rec::ScaleWindowExt ? dc_.windowExt : dc_.viewportExt;
        setExtent(e, std::trunc(e.x() * p.s(3) / p.s(2)), std::trunc(e.y() * p.s(1) / p.s(0)));
        return true;
    }
    case rec::SetBkMode: dc_.bkMode = p.u(0); return true;
    case rec::SetBkColor: dc_.bkColor = p.color(0); return true;
    case rec::SetTextColor: dc_.textColor = p.color(0); return true;
    case rec::SetTextAlign: dc_.textAlign = p.u(0); return true;
    case rec::SetPolyFillMode: dc_.fillMode = p.u(0); return true;
    case rec::SetStretchBltMode: dc_.stretchMode = p.u(0); return true;

    // Objects.
    case rec::CreatePenIndirect: {
        GdiObject o;
        o.kind = GdiObject::Pen;
        o.pen.style = p.u(0);
        o.pen.width = std::abs(p.s(1));
        o.pen.color = p.color(3);
        return create(o);
    }
    case rec::CreateBrushIndirect: {
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = p.u(0);
        o.brush.color = p.color(1);
        o.brush.hatch = p.u(3);
        return create(o);
    }
    case rec::CreateFontIndirect: {
        GdiObject o;
        o.kind = GdiObject::Font;
        FontData& f = o.font;
        f.height = p.s(0);
        f.escapement = p.s(2);
        f.weight = p.s(4);
        const quint32 flags = p.words > 5 ? 5 : p.words; // italic, underline, strike-out, charset
        const QByteArray tail(reinterpret_cast<const char*>(p.at(flags)), qsizetype(p.words - flags) * 2);
        if (tail.size() >= 4) {
            f.italic = tail[0];
            f.underline = tail[1];
            f.strikeOut = tail[2];
            f.charset = quint8(tail[3]);
        }
        // The face name follows 8 bytes on, up to 32 bytes and a zero.
        if (tail.size() > 8) {
            QByteArray face = tail.mid(8, 32);
            const qsizetype zero = face.indexOf('\0');
            if (zero >= 0)
                face.truncate(zero);
            f.face = decodeText(face);
            // Looking up a family the system lacks takes milliseconds; a file naming thousands
            // of them gets the default face for all but the first few.
            if (!faces_.contains(f.face)) {
                if (faces_.size() < kMaxFaces)
                    faces_.append(f.face);
                else
                    f.face.clear();
            }
        }
        return create(o);
    }
    case rec::DibCreatePatternBrush: {
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = p.u(0) == BsPattern ? BsPattern : BsDibPattern;
        if (o.brush.style == BsDibPattern) {
            // Decoded (and checked) once, like the bitmaps of the blit records.
            if (decodeInto_) {
                QImage image;
                bool bottomUp = true;
                const qint64 size = qint64(std::max<quint32>(p.words, 2) - 2) * 2;
                if (decodeDib(p.at(2), size, p.u(1), &image, &bottomUp, error) == Dib::Bad)
                    return false;
                o.brush.image = int(decodeInto_->size());
                decodeInto_->push_back(std::move(image));
            } else {
                o.brush.image = int(nextImage_++);
            }
        }
        return create(o);
    }
    case rec::CreatePalette:
    case rec::CreatePatternBrush:
    case rec::CreateRegion: {
        GdiObject o;
        o.kind = GdiObject::Other;
        return create(o);
    }
    case rec::SelectObject: {
        const quint16 i = p.u(0);
        if (!objectIndex(i, error))
            return false;
        const GdiObject& o = objects_[i];
        switch (o.kind) {
        case GdiObject::Pen: dc_.pen = o.pen; break;
        case GdiObject::Brush: dc_.brush = o.brush; break;
        case GdiObject::Font: dc_.font = o.font; break;
        default: break;
        }
        return true;
    }
    case rec::DeleteObject: {
        const quint16 i = p.u(0);
        if (!objectIndex(i, error))
            return false;
        objects_[i] = GdiObject();
        return true;
    }
    case rec::SelectPalette:
        return objectIndex(p.u(0), error);

    // Clipping.
    case rec::IntersectClipRect:
    case rec::ExcludeClipRect:
        if (p.words >= 4)
            clipRect(p.brtl(0), r.function == rec::ExcludeClipRect);
        return true;
    case rec::OffsetClipRgn:
        if (draw && dc_.clipped) {
            const QPointF d(p.s(1) * toTarget_.m11(), p.s(0) * toTarget_.m22());
            dc_.clipRect.translate(d);
            dc_.clip.translate(d);
            clipDirty_ = true;
        }
        return true;

    // Lines and shapes.
    case rec::MoveTo:
        dc_.position = p.yx(0);
        return true;
    case rec::LineTo: {
        const QPointF to = p.yx(0);
        if (!charge(1 + outline({QPolygonF({dc_.position, to})}, false, false), error))
            return false;
        if (draw) {
            const QLineF line(dc_.position, to);
            shape([&] { painter_->drawLine(line); }, false);
        }
        dc_.position = to;
        return true;
    }
    case rec::SetPixel:
        if (!charge(1, error))
            return false;
        if (draw && p.words >= 4) {
            applyTransform();
            painter_->fillRect(QRectF(p.yx(2), QSizeF(1, 1)), p.color(0));
        }
        return true;
    case rec::Polygon:
    case rec::Polyline: {
        const quint32 n = p.u(0);
        if (1 + 2 * qint64(n) > p.words)
            return fail("meer punten dan het record bevat");
        if (!countPoints(n))
            return fail("te veel punten");
        QPolygonF poly(n);
        for (quint32 i = 0; i < n; ++i)
            poly[i] = p.xy(1 + 2 * i);
        if (!draw) {
            const bool closed = r.function == rec::Polygon;
            return charge(1 + outline({poly}, closed, closed) + (closed ? area(poly.boundingRect()) : 0), error);
        }
        if (n < 2)
            return true;
        if (r.function == rec::Polyline) {
            shape([&] { painter_->drawPolyline(poly); }, false);
        } else {
            const auto rule = dc_.fillMode == Winding ? Qt::WindingFill : Qt::OddEvenFill;
            shape([&] { painter_->drawPolygon(poly, rule); });
        }
        return true;
    }
    case rec::PolyPolygon: {
        const quint32 polygons = p.u(0);
        if (1 + qint64(polygons) > p.words)
            return fail("meer veelhoeken dan het record bevat");
        qint64 total = 0;
        for (quint32 i = 0; i < polygons; ++i)
            total += p.u(1 + i);
        if (1 + qint64(polygons) + 2 * total > p.words)
            return fail("meer punten dan het record bevat");
        if (!countPoints(total))
            return fail("te veel punten");
        QPainterPath path;
        QList<QPolygonF> parts;
        path.setFillRule(dc_.fillMode == Winding ? Qt::WindingFill : Qt::OddEvenFill);
        quint32 at = 1 + polygons;
        for (quint32 i = 0; i < polygons; ++i) {
            const quint32 n = p.u(1 + i);
            QPolygonF poly(n);
            for (quint32 k = 0; k < n; ++k, at += 2)
                poly[k] = p.xy(at);
            if (!draw)
                parts.append(poly);
            if (n >= 2) {
                path.addPolygon(poly);
                path.closeSubpath();
            }
        }
        if (!draw)
            return charge(1 + outline(parts, true, true) + area(path.boundingRect()), error);
        shape([&] { painter_->drawPath(path); });
        return true;
    }
    case rec::Rectangle:
        if (!charge(1 + box(p.brtl(0)), error))
            return false;
        if (draw && p.words >= 4) {
            const QRectF rect = p.brtl(0);
            shape([&] { painter_->drawRect(rect); });
        }
        return true;
    case rec::RoundRect:
        if (!charge(1 + box(p.brtl(2)), error))
            return false;
        if (draw && p.words >= 6) {
            const QRectF rect = p.brtl(2);
            const qreal rx = std::min(std::abs(p.s(1)) / 2.0, rect.width() / 2);
            const qreal ry = std::min(std::abs(p.s(0)) / 2.0, rect.height() / 2);
            shape([&] { painter_->drawRoundedRect(rect, rx, ry, Qt::AbsoluteSize); });
        }
        return true;
    case rec::Ellipse:
        if (!charge(1 + box(p.brtl(0)), error))
            return false;
        if (draw && p.words >= 4) {
            const QRectF rect = p.brtl(0);
            shape([&] { painter_->drawEllipse(rect); });
        }
        return true;
    case rec::Arc:
    case rec::Pie:
    case rec::Chord:
        if (!charge(1 + box(p.brtl(4)), error))
            return false;
        if (draw && p.words >= 8)
            arc(p, r.function == rec::Arc ? 0 : r.function == rec::Pie ? 1 : 2);
        return true;

    // Text.
    case rec::TextOut: {
        const quint32 length = p.u(0);
        const quint32 textWords = (length + 1) / 2;
        if (1 + qint64(textWords) + 2 > p.words)
            return fail("tekst langer dan het record");
        chars_ += length;
        if (chars_ > kMaxChars)
            return fail("te veel tekst");
        if (!charge(1 + length * glyphWork(), error))
            return false;
        if (draw) {
            const QByteArray bytes(reinterpret_cast<const char*>(p.at(1)), length);
            text(p.yx(1 + textWords), bytes, {}, 0, nullptr);
        }
        return true;
    }
    case rec::ExtTextOut: {
        if (p.words < 4)
            return true;
        const quint32 length = p.u(2);
        const quint16 options = p.u(3);
        quint32 at = 4;
        QRectF rect;
        const bool hasRect = options & (EtoOpaque | EtoClipped);
        if (hasRect) {
            if (p.words < 8)
                return fail("tekst langer dan het record");
            rect = QRectF(QPointF(p.s(4), p.s(5)), QPointF(p.s(6), p.s(7))).normalized();
            at = 8;
        }
        const quint32 textWords = (length + 1) / 2;
        if (at + qint64(textWords) > p.words)
            return fail("tekst langer dan het record");
        chars_ += length;
        if (chars_ > kMaxChars)
            return fail("te veel tekst");
        if (!charge(1 + length * glyphWork(), error))
            return false;
        if (draw) {
            const QByteArray bytes(reinterpret_cast<const char*>(p.at(at)), length);
            std::vector<qreal> dx;
            if (at + qint64(textWords) + length <= p.words) {
                dx.resize(length);
                for (quint32 i = 0; i < length; ++i)
                    dx[i] = p.s(at + textWords + i);
            }
            text(p.yx(0), bytes, dx, options, hasRect ? &rect : nullptr);
        }
        return true;
    }

    // Bitmaps.
    case rec::PatBlt:
        if (!charge(1 + area(QRectF(p.s(5), p.s(4), p.s(3), p.s(2))), error))
            return false;
        if (draw && p.words >= 6)
            patBlt(QRectF(p.s(5), p.s(4), p.s(3), p.s(2)), p.u32(0));
        return true;
    case rec::DibBitBlt:
        if (p.words == 9) { // no bitmap: a pattern fill
            if (!charge(1 + area(QRectF(p.s(8), p.s(7), p.s(6), p.s(5))), error))
                return false;
            if (draw)
                patBlt(QRectF(p.s(8), p.s(7), p.s(6), p.s(5)), p.u32(0));
            return true;
        }
        if (p.words < 8)
            return true;
        return bitmap(p, 8, 0, QRect(p.s(3), p.s(2), p.s(5), p.s(4)), QRectF(p.s(7), p.s(6), p.s(5), p.s(4)),
                      p.u32(0), error);
    case rec::DibStretchBlt:
        if (p.words == 11) {
            if (!charge(1 + area(QRectF(p.s(10), p.s(9), p.s(8), p.s(7))), error))
                return false;
            if (draw)
                patBlt(QRectF(p.s(10), p.s(9), p.s(8), p.s(7)), p.u32(0));
            return true;
        }
        if (p.words < 10)
            return true;
        return bitmap(p, 10, 0, QRect(p.s(5), p.s(4), p.s(3), p.s(2)), QRectF(p.s(9), p.s(8), p.s(7), p.s(6)),
                      p.u32(0), error);
    case rec::StretchDib:
        if (p.words < 11)
            return true;
        return bitmap(p, 11, p.u(2), QRect(p.s(6), p.s(5), p.s(4), p.s(3)), QRectF(p.s(10), p.s(9), p.s(8), p.s(7)),
                      p.u32(0), error);

    // Everything else (escapes, palettes, regions, device bitmaps) is skipped.
    default:
        return true;
    }
}

} // namespace wmf
