// The picture path over any bytes, as a file assigned to an Image gets it: a picture comes out
// and paints, or the failure naming the file is thrown; never a crash, hang or huge allocation.
#include "gif.h"
#include "picture.h"
#include "program.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A GIF our short way takes must come out as Qt's reader makes it, byte for byte.
void sameAsQtsReader(const QByteArray& bytes)
{
    const QImage ours = gif::readPlain(bytes, 64 * 1024 * 1024);
    if (ours.isNull())
        return;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QImage theirs;
    if (!reader.read(&theirs) || theirs.format() != ours.format() || theirs.size() != ours.size())
        std::abort();
    for (int y = 0; y < ours.height(); ++y) {
        if (std::memcmp(ours.constScanLine(y), theirs.constScanLine(y), size_t(ours.bytesPerLine())) != 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "picture_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // image plugins and fonts need it; it lives as long as the process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    sameAsQtsReader(bytes);
    try {
        const Picture picture = Picture::fromBytes(bytes, QStringLiteral("/fuzz/Beeld/input"));
        if (picture.isNull())
            std::abort(); // a picture that is no picture must have been refused
        // A drawing smaller than a pixel has no size to show, but never a negative one.
        if (!picture.naturalSize().isValid())
            std::abort();
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        picture.paint(painter, QRectF(2, 2, 44, 44));
    } catch (const PlatformFailure& failure) {
        if (!failure.message().contains(QLatin1String("/fuzz/Beeld/input")))
            std::abort(); // the failure names the file
    }
    return 0;
}
