#pragma once

#include <QByteArray>
#include <QString>

// Reading one content file whole (a picture, the word list) on the UI thread. What lies at the
// path may be anything a user or a damaged disk leaves there: a folder, a named pipe that
// would block the reader for good, a link to an endless device, a file of gigabytes. Only an
// ordinary file up to `limit` bytes is read; anything else is a platform failure naming the
// path (PlatformFailure), decided before a byte is read.
namespace ContentFile {

QByteArray read(const QString& path, qint64 limit);

} // namespace ContentFile
