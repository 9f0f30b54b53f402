#include "contentpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ContentPaths {

namespace {

// True when text holds these path bytes exactly. A folder named in another code page (a
// Latin-1 "é" on a stick) does not survive the trip through text, and a path made from
// that text names a folder that does not exist.
bool heldByText(const QByteArray& path)
{
    return !path.isEmpty() && QFile::encodeName(QFile::decodeName(path)) == path;
}

QByteArray workingFolderBytes()
{
    QByteArray folder(PATH_MAX, '\0');
    if (!::getcwd(folder.data(), folder.size()))
        return {};
    folder.truncate(qstrlen(folder.constData()));
    return folder;
}

bool sameFolder(const QByteArray& a, const QByteArray& b)
{
    struct stat first {}, second {};
    return ::stat(a.constData(), &first) == 0 && ::stat(b.constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The program's folder as text that reaches it whatever bytes its path holds: its path, or
// the working folder (where the launcher starts it), or a handle kept open for the run.
QString findProgramFolder()
{
    QByteArray exe(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", exe.data(), exe.size());
    if (length <= 0 || length >= exe.size())
        return QCoreApplication::applicationDirPath();
    exe.truncate(length);
    const QByteArray folder = exe.left(qMax(exe.lastIndexOf('/'), 1));
    if (heldByText(folder))
        return QFile::decodeName(folder);
    if (sameFolder(folder, "."))
        return QStringLiteral(".");
    const int handle = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return QCoreApplication::applicationDirPath();
    return QStringLiteral("/proc/self/fd/%1").arg(handle);
}

} // namespace

QString programFolder()
{
    static const QString folder = findProgramFolder();
    return folder;
}

QString pictureBase()
{
    return programFolder();
}

QString mediaBase()
{
    const QString current = QDir::currentPath();
    if (QFile::encodeName(current) == workingFolderBytes())
        return current;
    // Relative names reach the working folder whatever bytes its path holds.
    return QStringLiteral(".");
}

QString picture(const QString& folder, const QString& name)
{
    return join(pictureBase(), folder + name);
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
