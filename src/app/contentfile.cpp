#include "contentfile.h"

#include "program.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ContentFile {

namespace {

[[noreturn]] void fail(const char* what, const QString& path)
{
    throw PlatformFailure(QString::fromUtf8(what).arg(path));
}

QString inUnits(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(bytes / (1024 * 1024))
                                : QStringLiteral("%1 kB").arg(bytes / 1024);
}

[[noreturn]] void tooLarge(const QString& path, qint64 limit)
{
    throw PlatformFailure(QStringLiteral("Het bestand is te groot (meer dan %1): %2").arg(inUnits(limit), path));
}

// Built into the program: never anything but what the build put there.
QByteArray readBuiltIn(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("Het bestand is niet gevonden: %1", path);
    if (file.size() > limit)
        tooLarge(path, limit);
    return file.readAll();
}

} // namespace

QByteArray read(const QString& path, qint64 limit)
{
    if (path.startsWith(QLatin1String(":/")))
        return readBuiltIn(path, limit);

    // Asked before opening: opening some devices does something, and opening a named pipe
    // waits for a writer. The link is followed, as opening it would.
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            fail("Het bestand is niet gevonden: %1", path);
        fail("Het bestand kan niet worden geopend: %1", path);
    }
    if (!S_ISREG(info.st_mode))
        fail("Dit is geen gewoon bestand: %1", path);
    if (info.st_size > limit)
        tooLarge(path, limit);

    // Whatever stands there now may have been swapped in since: open without waiting and ask
    // the opened file again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        fail("Het bestand kan niet worden geopend: %1", path);
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &info) != 0)
        fail("Het bestand kan niet worden gelezen: %1", path);
    if (!S_ISREG(info.st_mode))
        fail("Dit is geen gewoon bestand: %1", path);
    if (info.st_size > limit)
        tooLarge(path, limit);

    // No more than the size asked: a file that grows meanwhile is read as it was.
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail("Het bestand kan niet worden gelezen: %1", path);
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

} // namespace ContentFile
