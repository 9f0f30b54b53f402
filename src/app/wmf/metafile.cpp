#include "wmf/metafile.h"

// Reader under construction: every file is refused until the record player lands.
namespace wmf {

struct Metafile::Data {};

bool Metafile::isPlaceable(const QByteArray& bytes)
{
    return bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xD7
        && static_cast<unsigned char>(bytes[1]) == 0xCD && static_cast<unsigned char>(bytes[2]) == 0xC6
        && static_cast<unsigned char>(bytes[3]) == 0x9A;
}

Metafile Metafile::parse(const QByteArray&, QString* error)
{
    if (error)
        *error = QStringLiteral("Windows Metafile wordt nog niet ondersteund");
    return {};
}

QRectF Metafile::frame() const { return {}; }
int Metafile::unitsPerInch() const { return 1440; }
QSizeF Metafile::naturalSize(qreal) const { return {}; }
void Metafile::paint(QPainter&, const QRectF&) const {}

} // namespace wmf
