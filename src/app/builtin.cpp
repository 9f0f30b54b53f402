#include "builtin.h"

#include <QFile>

namespace BuiltIn {

QString text(const QString& name)
{
    QFile file(QStringLiteral(":/texts/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("built-in text %s is missing", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

QString picture(const QString& fileName)
{
    return QStringLiteral(":/pictures/") + fileName;
}

} // namespace BuiltIn
