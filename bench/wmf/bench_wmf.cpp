// Time to load (parse and check) and paint each fidelity metafile at 400x400: the median of
// eleven runs after one warm-up, in microseconds. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/wmf/bench_wmf [DIR]
#include "wmf/metafile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 11;
constexpr int kSize = 400;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(WMF_TEST_DIR "/fidelity");
    const QStringList names = QDir(dir).entryList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name);
    std::printf("%-26s %8s %10s %10s %10s\n", "file", "bytes", "load µs", "paint µs", "total µs");
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    for (const QString& name : names) {
        QFile f(dir + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        std::vector<double> load, paint, total;
        for (int run = 0; run <= kRuns; ++run) {
            image.fill(Qt::white);
            using clock = std::chrono::steady_clock;
            const auto t0 = clock::now();
            QString error;
            const wmf::Metafile m = wmf::Metafile::parse(bytes, &error);
            const auto t1 = clock::now();
            {
                QPainter p(&image);
                m.paint(p, QRectF(0, 0, kSize, kSize));
            }
            const auto t2 = clock::now();
            if (run == 0)
                continue; // warm-up: fonts and glyph caches
            auto us = [](auto a, auto b) { return std::chrono::duration<double, std::micro>(b - a).count(); };
            load.push_back(us(t0, t1));
            paint.push_back(us(t1, t2));
            total.push_back(us(t0, t2));
        }
        std::printf("%-26s %8lld %10.1f %10.1f %10.1f\n", qPrintable(name), static_cast<long long>(bytes.size()),
                    median(load), median(paint), median(total));
    }
    return 0;
}
