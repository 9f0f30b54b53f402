// Draws a metafile onto a white square PNG, for looking at it: wmf_render IN.wmf OUT.png [SIZE]
#include "wmf/metafile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: wmf_render IN.wmf OUT.png [SIZE]\n");
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString error;
    const wmf::Metafile m = wmf::Metafile::parse(f.readAll(), &error);
    if (m.isNull()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int size = argc > 3 ? std::atoi(argv[3]) : 400;
    QImage image(size > 0 ? size : 400, size > 0 ? size : 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    m.paint(p, image.rect());
    p.end();
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
