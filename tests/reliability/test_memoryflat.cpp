// The program keeps its memory flat from its first line, before the application exists: the
// limits set then must still hold once it does. (The style's pixmap cache ignored a limit set
// too early and grew to its default 10 MB on a real display: 20 kB a screen change.)

#include "program.h"

#include <QApplication>
#include <QPixmap>
#include <QPixmapCache>

#include <cstdio>

int main(int argc, char* argv[])
{
    Program::keepMemoryFlat(); // as the program's entry does, first of all
    QApplication app(argc, argv);

    // What the style does with every button it paints: keep it under a key of its own.
    QPixmap button(120, 40);
    button.fill(Qt::lightGray);
    QPixmapCache::insert(QStringLiteral("pushbutton-probe"), button);
    QPixmap found;
    const bool kept = QPixmapCache::find(QStringLiteral("pushbutton-probe"), &found);
    std::printf("pixmap cache limit %d kB; a painted button %s\n", QPixmapCache::cacheLimit(),
                kept ? "is kept" : "is not kept");
    const bool flat = QPixmapCache::cacheLimit() == 0 && !kept;
    std::printf("%s\n", flat ? "PASS" : "FAIL: the cache keeps what the screens paint");
    return flat ? 0 : 1;
}
