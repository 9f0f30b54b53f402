#include "wmf/metafile.h"

#include "wmf/player.h"

#include <QPainter>

#include <algorithm>

// The file is read in two passes over the same code: parse() frames every record and then plays
// them without a painter, which checks each record's counts, walks the object table and decodes
// the bitmaps once; paint() plays the checked records onto a painter as often as it is asked.
namespace wmf {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableHeaderBytes = 22;
constexpr qsizetype kMetaHeaderBytes = 18;
constexpr qsizetype kRecordHeaderBytes = 6;
// Clip art is a few kilobytes; anything this large is not a drawing we ship or accept.
constexpr qsizetype kMaxFileBytes = 32 << 20;
// Each record costs a little on every paint; a screenful of pictures must stay quick.
constexpr int kMaxRecords = 500'000;
// A picture whose natural size at 96 dpi is wider or taller than this is a broken header.
constexpr qreal kMaxNaturalPixels = 16384;

quint16 word(const QByteArray& b, qsizetype at)
{
    return quint16(uchar(b[at]) | (uchar(b[at + 1]) << 8));
}

quint32 dword(const QByteArray& b, qsizetype at) { return word(b, at) | (quint32(word(b, at + 2)) << 16); }

} // namespace

QString invalid(const char* why)
{
    return QStringLiteral("Ongeldig Windows Metafile-bestand: ") + QString::fromUtf8(why);
}

bool Metafile::isPlaceable(const QByteArray& bytes)
{
    return bytes.size() >= 4 && dword(bytes, 0) == kPlaceableKey;
}

Metafile Metafile::parse(const QByteArray& bytes, QString* error)
{
    auto fail = [error](const char* why) {
        if (error)
            *error = invalid(why);
        return Metafile();
    };
    if (!isPlaceable(bytes))
        return fail("geen placeable-kop");
    if (bytes.size() > kMaxFileBytes)
        return fail("bestand te groot");
    if (bytes.size() < kPlaceableHeaderBytes + kMetaHeaderBytes)
        return fail("bestand te kort");

    quint16 sum = 0;
    for (qsizetype i = 0; i < 20; i += 2)
        sum ^= word(bytes, i);
    if (sum != word(bytes, 20))
        return fail("controlegetal van de kop klopt niet");

    const int left = qint16(word(bytes, 6)), top = qint16(word(bytes, 8));
    const int right = qint16(word(bytes, 10)), bottom = qint16(word(bytes, 12));
    const int inch = word(bytes, 14);
    if (left == right || top == bottom)
        return fail("omlijsting zonder breedte of hoogte");
    if (inch == 0)
        return fail("nul eenheden per inch");
    const QRectF frame = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    if (frame.width() * 96 / inch > kMaxNaturalPixels || frame.height() * 96 / inch > kMaxNaturalPixels)
        return fail("afmetingen onredelijk groot");

    const qsizetype meta = kPlaceableHeaderBytes;
    const quint16 type = word(bytes, meta);
    const quint16 headerWords = word(bytes, meta + 2);
    if ((type != 1 && type != 2) || headerWords != kMetaHeaderBytes / 2)
        return fail("onbekende metafile-kop");
    // The size field (words of the metafile) is not trusted: one widely used writer counts the
    // placeable header in it. The records and the end of the bytes decide.
    const quint16 objects = word(bytes, meta + 6);

    auto data = std::make_shared<Data>();
    data->bytes = bytes;
    data->frame = frame;
    data->inch = inch;
    data->objects = objects;

    // A file that stops before its end-of-file record has lost records: it would paint part of
    // the drawing, so it is refused like any other damaged file.
    bool complete = false;
    qsizetype at = kPlaceableHeaderBytes + kMetaHeaderBytes;
    while (at < bytes.size()) {
        const qsizetype left = bytes.size() - at;
        if (left < kRecordHeaderBytes)
            break; // a few padding bytes after the last record are harmless
        const quint32 words = dword(bytes, at);
        const quint16 function = word(bytes, at + 4);
        if (words < 3)
            return fail("record kleiner dan drie woorden");
        if (qint64(words) * 2 > left)
            return fail("record voorbij het einde van het bestand");
        if (int(data->records.size()) >= kMaxRecords)
            return fail("te veel records");
        data->records.push_back({function, quint32(at + kRecordHeaderBytes), words - 3});
        if (function == rec::Eof) {
            complete = true;
            break;
        }
        at += qsizetype(words) * 2;
    }
    if (!complete)
        return fail("het bestand houdt op voor het eindrecord");

    QString why;
    Player check(*data, nullptr, {}, &data->images);
    if (!check.run(&why)) {
        if (error)
            *error = why;
        return {};
    }
    Metafile m;
    m.d = std::move(data);
    return m;
}

QRectF Metafile::frame() const { return d ? d->frame : QRectF(); }

int Metafile::unitsPerInch() const { return d ? d->inch : 0; }

QSizeF Metafile::naturalSize(qreal dpi) const
{
    if (!d)
        return {};
    return d->frame.size() * dpi / d->inch;
}

bool Metafile::paintsOnlyOver() const
{
    if (!d)
        return true;
    return std::none_of(d->records.begin(), d->records.end(), [](const Record& r) {
        switch (r.function) {
        case rec::PatBlt:
        case rec::BitBlt:
        case rec::DibBitBlt:
        case rec::StretchBlt:
        case rec::DibStretchBlt:
        case rec::SetDibToDev:
        case rec::StretchDib:
            return true;
        default:
            return false;
        }
    });
}

void Metafile::paint(QPainter& painter, const QRectF& target) const
{
    if (!d || target.isEmpty())
        return;
    painter.save();
    Player play(*d, &painter, target);
    play.run(nullptr);
    painter.restore();
}

} // namespace wmf
