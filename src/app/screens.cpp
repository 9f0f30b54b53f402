#include "screens.h"

#include <QSet>

namespace {

QHash<QString, Form*>& defaults()
{
    static QHash<QString, Form*> screens;
    return screens;
}

QSet<Form*>& all()
{
    static QSet<Form*> screens;
    return screens;
}

} // namespace

Form& Screens::defaultOf(const char* typeName, const std::function<Form*()>& make)
{
    const QString name = QString::fromLatin1(typeName);
    Form*& screen = defaults()[name];
    if (!screen) {
        screen = make();
        screen->defaultScreen = true;
        adopt(screen);
    }
    return *screen;
}

void Screens::adopt(Form* screen)
{
    all().insert(screen);
}

void Screens::forget(Form* screen)
{
    all().remove(screen);
    for (auto it = defaults().begin(); it != defaults().end(); ++it) {
        if (it.value() == screen) {
            defaults().erase(it);
            break;
        }
    }
}

void Screens::unloadAll()
{
    const auto screens = all();
    for (Form* screen : screens)
        screen->unload();
}

void Screens::unloadAllBut(const Form& keep)
{
    const auto screens = all();
    for (Form* screen : screens) {
        if (screen != &keep)
            screen->unload();
    }
}

void Screens::destroyAll()
{
    const auto screens = all();
    for (Form* screen : screens)
        delete screen; // each one forgets itself
    FormWindow::releaseSpares();
}

int Screens::count()
{
    return int(all().size());
}

void Screens::zoomTo(qreal factor)
{
    Layout::setZoom(factor);
    for (Form* screen : all()) {
        if (screen->window)
            screen->window->rezoom();
    }
}

bool Screens::fitTo(QSize available)
{
    const qreal factor = Layout::zoomFor(available);
    if (qFuzzyCompare(factor, Layout::zoom()))
        return false;
    zoomTo(factor);
    return true;
}
