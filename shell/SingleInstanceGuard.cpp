#include "SingleInstanceGuard.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
const QByteArray kActivate = QByteArrayLiteral("activate");
constexpr qint64 kMaxMessage = 64;

QString runtimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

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

QString SingleInstanceGuard::DefaultName()
{
    return QStringLiteral("Llmdovhn_DHG_Esnczyxw-") + userName();
}

SingleInstanceGuard::SingleInstanceGuard(const QString& name, const QString& folder, QObject* parent)
    : QObject(parent),
      m_lockPath(QDir(folder.isEmpty() ? runtimeFolder() : folder).filePath(name + QStringLiteral(".lock"))),
      m_serverName(QDir(folder.isEmpty() ? runtimeFolder() : folder).filePath(name + QStringLiteral(".socket"))),
      m_lock(m_lockPath)
{
    // A running copy keeps its lock however long it runs; a crashed one leaves a stale file
    // that the next start takes over (its process is gone).
    m_lock.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_server)
        m_server->close();
    // The lock file is released by m_lock's destructor.
}

SingleInstanceGuard::Outcome SingleInstanceGuard::Start(int timeoutMs)
{
    if (m_lock.tryLock(0)) {
        // A socket file left by a copy that crashed would refuse the listen.
        QLocalServer::removeServer(m_serverName);
        m_server = std::make_unique<QLocalServer>();
        m_server->setSocketOptions(QLocalServer::UserAccessOption); // no other user may knock
        if (m_server->listen(m_serverName))
            connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnections);
        return Outcome::First;
    }
    if (m_lock.error() != QLockFile::LockFailedError)
        return Outcome::Failed;

    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::WriteOnly);
    if (socket.waitForConnected(timeoutMs)) {
        socket.write(kActivate + '\n');
        socket.waitForBytesWritten(timeoutMs);
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(timeoutMs);
    }
    return Outcome::Other;
}

void SingleInstanceGuard::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->canReadLine()) {
                const QByteArray line = socket->readLine(kMaxMessage).trimmed();
                socket->abort();
                if (line == kActivate)
                    emit activateRequested();
            } else if (socket->bytesAvailable() > kMaxMessage) {
                socket->abort(); // not one of ours
            }
        });
    }
}
