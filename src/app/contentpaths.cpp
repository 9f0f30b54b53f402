#include "contentpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ContentPaths {

QString pictureBase()
{
    return QCoreApplication::applicationDirPath();
}

QString mediaBase()
{
    return QDir::currentPath();
}

QString join(const QString& base, const QString& relative)
{
    // Only the relative name's backslashes stand for separators; the base is a real path
    // and may hold a backslash as an ordinary character.
    return base + QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString storedFileName(const QString& path)
{
    const QFileInfo asked(path);
    const QDir folder = asked.dir();
    const QString wanted = asked.fileName();
    if (wanted.isEmpty() || !asked.isFile() || asked.isHidden())
        return {};
    // The file exists under the name asked for, or under another spelling that a
    // case-ignoring file system resolved it to: report the spelling actually stored.
    const QStringList names = folder.entryList(QDir::Files | QDir::NoDotAndDotDot);
    if (names.contains(wanted))
        return wanted;
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0
            && QFileInfo(folder.filePath(name)) == asked)
            return name;
    }
    return {};
}

} // namespace ContentPaths
