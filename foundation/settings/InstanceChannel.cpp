#include "InstanceChannel.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString userName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    // Only plain characters go into a file name.
    for (QChar& c : user) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    }
    return user;
}
} // namespace

QString InstanceChannel::DefaultName()
{
    return QStringLiteral("Llmdovhn_DHG_Esnczyxw-") + userName();
}

QString InstanceChannel::DefaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime;
    // Never a predictable name in the shared temporary folder: another user could make it first.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir(cache.isEmpty() ? QDir::homePath() : cache).filePath(QStringLiteral("Cotekeep-runtime"));
}

QString InstanceChannel::SocketPath(const QString& name, const QString& folder)
{
    return QDir(folder.isEmpty() ? DefaultFolder() : folder)
        .filePath((name.isEmpty() ? DefaultName() : name) + QStringLiteral(".socket"));
}
