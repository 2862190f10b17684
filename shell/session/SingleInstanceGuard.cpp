#include "SingleInstanceGuard.h"

#include "foundation/settings/InstanceChannel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {
const QByteArray kActivate = QByteArray(InstanceChannel::kActivate);
const QByteArray kClose = QByteArray(InstanceChannel::kClose);
const QByteArray kAnswer = QByteArray(InstanceChannel::kAnswer);
constexpr qint64 kMaxMessage = 64;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

QString SingleInstanceGuard::DefaultName()
{
    return InstanceChannel::DefaultName();
}

QString SingleInstanceGuard::DefaultFolder()
{
    return InstanceChannel::DefaultFolder();
}

SingleInstanceGuard::SingleInstanceGuard(const QString& name, const QString& folder, QObject* parent)
    : QObject(parent),
      m_folder(folder.isEmpty() ? DefaultFolder() : folder),
      m_lockPath(QDir(m_folder).filePath(name + QStringLiteral(".lock"))),
      m_serverName(InstanceChannel::SocketPath(name, m_folder)),
      m_lock(m_lockPath)
{
    // A running copy keeps its lock however long it runs; a crashed one leaves a stale file
    // that the next start takes over (its process is gone).
    m_lock.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // A later start may be connected right now (the program ends while it knocks): its socket
    // is let go without calling back into a guard that is half gone.
    for (QLocalSocket* socket : std::exchange(m_connections, {})) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    if (m_server) {
        m_server->disconnect(this);
        m_server->close();
        m_server.reset();
    }
    // The lock file is released by m_lock's destructor.
}

bool SingleInstanceGuard::checkPrivate(const QString& path, bool isFolder)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT && !isFolder)
            return true; // made by this start
        m_error = QStringLiteral("无法检查“%1”：%2").arg(native(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const bool kindOk = isFolder ? S_ISDIR(info.st_mode) : (S_ISREG(info.st_mode) || S_ISSOCK(info.st_mode));
    if (!kindOk || info.st_uid != ::geteuid()) {
        m_error = QStringLiteral("“%1”属于其他用户或不是程序自己的文件").arg(native(path));
        return false;
    }
    if (isFolder && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        m_error = QStringLiteral("文件夹“%1”不是当前用户私有的（其他用户可以进入）").arg(native(path));
        return false;
    }
    return true;
}

SingleInstanceGuard::Outcome SingleInstanceGuard::Start(int timeoutMs)
{
    m_error.clear();
    const QByteArray folder = QFile::encodeName(m_folder);
    QDir().mkpath(QFileInfo(m_folder).absolutePath()); // the user's cache folder may be new
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        m_error = QStringLiteral("无法建立文件夹“%1”：%2").arg(native(m_folder), QString::fromLocal8Bit(std::strerror(errno)));
        return Outcome::Failed;
    }
    if (!checkPrivate(m_folder, true) || !checkPrivate(m_lockPath, false) || !checkPrivate(m_serverName, false))
        return Outcome::Failed;

    if (m_lock.tryLock(0)) {
        // A socket file left by a copy that crashed would refuse the listen.
        QLocalServer::removeServer(m_serverName);
        m_server = std::make_unique<QLocalServer>();
        m_server->setSocketOptions(QLocalServer::UserAccessOption); // no other user may knock
        m_server->setMaxPendingConnections(kMaxConnections);
        if (!m_server->listen(m_serverName)) {
            // Without the socket a later start could not find this one and would run beside it.
            m_error = QStringLiteral("无法打开“%1”：%2").arg(native(m_serverName), m_server->errorString());
            m_server.reset();
            m_lock.unlock();
            return Outcome::Failed;
        }
        connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnections);
        return Outcome::First;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        m_error = QStringLiteral("无法建立“%1”").arg(native(m_lockPath));
        return Outcome::Failed;
    }

    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    bool answered = false;
    if (socket.waitForConnected(timeoutMs)) {
        socket.write(kActivate + '\n');
        socket.waitForBytesWritten(timeoutMs);
        while (!socket.canReadLine() && socket.waitForReadyRead(timeoutMs)) {
        }
        answered = socket.canReadLine() && socket.readLine(kMaxMessage).trimmed() == kAnswer;
        socket.abort();
    }
    if (!answered) {
        m_error = QStringLiteral("程序已经在运行，但没有回应");
        return Outcome::Unanswered;
    }
    return Outcome::Other;
}

void SingleInstanceGuard::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // A client that only holds its connection must not use up the process's files.
        if (m_connections.size() >= kMaxConnections)
            drop(m_connections.first());
        m_connections.append(socket);
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, [this, socket] { drop(socket); });
        idle->start(kIdleMs);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
        if (socket->bytesAvailable() > 0)
            serve(socket);
    }
}

void SingleInstanceGuard::serve(QLocalSocket* socket)
{
    if (socket->canReadLine()) {
        const QByteArray line = socket->readLine(kMaxMessage).trimmed();
        if (line == kActivate || line == kClose) {
            socket->write(kAnswer + '\n');
            socket->flush();
            if (line == kActivate)
                emit activateRequested();
            else
                emit closeRequested();
        }
        drop(socket);
    } else if (socket->bytesAvailable() > kMaxMessage) {
        drop(socket); // not one of ours
    }
}

void SingleInstanceGuard::drop(QLocalSocket* socket)
{
    if (!m_connections.removeOne(socket))
        return;
    socket->disconnect(this);
    // Closed after what was written has gone out.
    socket->disconnectFromServer();
    socket->deleteLater();
}
