#pragma once

// A run of the program inside a test: pictures beside the test program (the picture base),
// sounds and the word list in a temporary working directory (the media base), both copied
// from content/, and the start screen loaded with its music.

#include "frmstart.h"
#include "transitions.h"
#include "layout.h"
#include "program.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

// A screen type in a table of cases: its name, a new screen of it made by create and show,
// and its default screen.
struct Page {
    const char* type;
    Form& (*createAndShow)();
    Form& (*byName)();
};

template <class T>
constexpr Page page(const char* type)
{
    return {type, [] () -> Form& { return Go::createAndShow<T>(); }, [] () -> Form& { return Screens::byName<T>(); }};
}

class LessonRun {
public:
    LessonRun()
    {
        Program::keepMemoryFlat();
        Layout::registerFonts();
        Program::setExitAction([](int) {});
        const QDir exe(QCoreApplication::applicationDirPath());
        for (const char* folder : {"Beeld", "Beeld2", "Beeld3"})
            copyFolder(QString::fromLatin1(folder), exe.path());
        for (const char* folder : {"Geluid", "Geluid2", "Data"})
            copyFolder(QString::fromLatin1(folder), media.path());
        original = QDir::currentPath();
        QDir::setCurrent(media.path());
    }

    ~LessonRun() { QDir::setCurrent(original); }

    // Between cases: every screen gone, a fresh start screen hidden with its music.
    static void restart()
    {
        Screens::destroyAll();
        Program::reset();
        start().hide();
    }

    // The picture base: where the test program stands.
    static QString pictures(const QString& relative)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative;
    }

    // The types of the top-level windows in view.
    static QStringList visibleScreens()
    {
        QStringList visible;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                visible << w->objectName();
        return visible;
    }

private:
    static void copyFolder(const QString& folder, const QString& to)
    {
        const QString from = QStringLiteral(TONIVERS_SOURCE_DIR "/content/") + folder;
        QDir(to).mkpath(folder);
        for (QDirIterator it(from, QDir::Files); it.hasNext();) {
            const QString source = it.next();
            const QString target = to + QLatin1Char('/') + folder + QLatin1Char('/') + it.fileName();
            QFile::remove(target);
            QFile::copy(source, target);
        }
    }

    QTemporaryDir media;
    QString original;
};
