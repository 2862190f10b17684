#include "OpenMarker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
QString prefixOf(const QString& databasePath)
{
    return QLatin1Char('.') + QFileInfo(databasePath).fileName() + QStringLiteral(".open-");
}

// The descriptors that hold this process's markers, by marker path.
QHash<QString, int>& held()
{
    static QHash<QString, int> markers;
    return markers;
}

// Whether a running process holds the marker's lock. A lock is per open file, so this process's
// own marker counts as held too.
bool isHeld(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false; // a marker that cannot be looked at is checked rather than trusted
    int rc;
    while ((rc = ::flock(fd, LOCK_SH | LOCK_NB)) != 0 && errno == EINTR) {
    }
    const bool locked = rc != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

void release(const QString& path)
{
    const auto it = held().constFind(path);
    if (it == held().constEnd())
        return;
    ::close(*it);
    held().erase(it);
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
    QStringList left;
    for (const QString& name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        if (!isHeld(path))
            left.append(path);
    }
    return left;
}

bool OpenMarker::Place(const QString& databasePath)
{
    const QString path = PathFor(databasePath, QCoreApplication::applicationPid());
    release(path);
    // Not inherited by the programs this one starts: the lock must end with this process.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return false;
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    held().insert(path, fd);
    return true;
}

void OpenMarker::Remove(const QString& databasePath)
{
    const QString path = PathFor(databasePath, QCoreApplication::applicationPid());
    // Gone by name before the lock goes, so nobody finds it unlocked in between.
    QFile::remove(path);
    release(path);
}

void OpenMarker::LeaveForCheck(const QString& databasePath)
{
    const QString path = PathFor(databasePath, QCoreApplication::applicationPid());
    if (!held().contains(path)) {
        QFile marker(path);
        marker.open(QIODevice::WriteOnly);
    }
    release(path);
}

void OpenMarker::Forget(const QStringList& markers)
{
    for (const QString& path : markers)
        QFile::remove(path);
}
