// Feeds arbitrary bytes to the metafile reader and paints whatever it accepts.
#include "wmf/metafile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "wmf_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // fonts need the application; it lives as long as the process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const wmf::Metafile m = wmf::Metafile::parse(bytes, &error);
    if (m.isNull()) {
        if (error.isEmpty())
            std::abort(); // every refusal must say why
        return 0;
    }
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    m.paint(painter, QRectF(4, 4, 56, 56));
    return 0;
}
