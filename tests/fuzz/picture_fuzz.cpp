// The picture path over any bytes, as a file assigned to an Image gets it: a picture comes out
// and paints, or the failure naming the file is thrown; never a crash, hang or huge allocation.
#include "picture.h"
#include "program.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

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
