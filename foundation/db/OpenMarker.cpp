#include "OpenMarker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

namespace {
QString prefixOf(const QString& databasePath)
{
    return QLatin1Char('.') + QFileInfo(databasePath).fileName() + QStringLiteral(".open-");
}

bool isRunning(qint64 processId)
{
    // EPERM: it runs under another user.
    return processId > 0 && (::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM);
}
} // namespace

QString OpenMarker::PathFor(const QString& databasePath, qint64 processId)
{
    return QFileInfo(databasePath).absolutePath() + QLatin1Char('/') + prefixOf(databasePath)
           + QString::number(processId);
}

QStringList OpenMarker::LeftBehind(const QString& databasePath)
{
    const QString prefix = prefixOf(databasePath);
    const QDir folder = QFileInfo(databasePath).absoluteDir();
    const qint64 self = QCoreApplication::applicationPid();
    QStringList left;
    for (const QString& name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        bool number = false;
        const qint64 processId = name.mid(prefix.size()).toLongLong(&number);
        // This process's own marker is its open connection's.
        if (!number || (processId != self && !isRunning(processId)))
            left.append(folder.filePath(name));
    }
    return left;
}

bool OpenMarker::Place(const QString& databasePath)
{
    QFile marker(PathFor(databasePath, QCoreApplication::applicationPid()));
    return marker.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void OpenMarker::Remove(const QString& databasePath)
{
    QFile::remove(PathFor(databasePath, QCoreApplication::applicationPid()));
}

void OpenMarker::Forget(const QStringList& markers)
{
    for (const QString& path : markers)
        QFile::remove(path);
}
