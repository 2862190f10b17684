/*
 * Answers HTTP requests from two tables keyed by path, one with prepared responses and one with
 * file names. A new socket feeds onReadyRead until the request head is complete; answer() then
 * looks up the path and writes the reply, at once or piece by piece through sendChunks. All of it
 * runs on the event loop of the server's thread, so a test must let events run while it waits.
 */
#include "LoopbackHttpServer.h"

#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr qsizetype kMaxHead = 16 * 1024;

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
    // Port 0 lets the system pick a free port, which url() reads back. A failure to listen shows
    // only in isListening().
    m_server.listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

QUrl LoopbackHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackHttpServer::serve(const QString& path, const QByteArray& body)
{
    Response response;
    response.body = body;
    respond(path, response);
}

void LoopbackHttpServer::serveFile(const QString& path, const QString& filePath)
{
    // A path stays in one table at a time. answer() looks at m_responses first, so an old entry
    // there would hide the file.
    m_responses.remove(path);
    m_files.insert(path, filePath);
}

void LoopbackHttpServer::respond(const QString& path, const Response& response)
{
    m_files.remove(path);
    m_responses.insert(path, response);
}

void LoopbackHttpServer::remove(const QString& path)
{
    m_files.remove(path);
    m_responses.remove(path);
}

void LoopbackHttpServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so take them until none is left.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket)
{
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    // A head may arrive in pieces. The part so far is kept as a property of the socket and joined
    // with the new bytes.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > kMaxHead)
            socket->disconnectFromHost();
        else
            socket->setProperty("head", head);
        return;
    }
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // "GET /a HTTP/1.1" gives "/a". A query string stays part of the path, so it must be in the
    // table's key too.
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
    m_requests.append(path);
    answer(socket, path);
}

void LoopbackHttpServer::answer(QTcpSocket* socket, const QString& path)
{
    Response response;
    response.status = 404;
    response.body = "not found";
    if (m_responses.contains(path)) {
        response = m_responses.value(path);
    } else if (m_files.contains(path)) {
        QFile file(m_files.value(path));
        // A file that cannot be opened leaves the 404 prepared above.
        if (file.open(QIODevice::ReadOnly)) {
            response.status = 200;
            response.body = file.readAll();
        }
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    // Uses the uncut body: with 1000 bytes and cutAfter at 300, the client is told 1000 and
    // receives 300.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    QByteArray body = response.cutAfter >= 0 ? response.body.left(response.cutAfter) : response.body;
    if (response.chunkBytes > 0) {
        sendChunks(socket, body, response.chunkBytes, response.chunkDelayMs);
        return;
    }
    socket->write(body);
    // Closes only after the bytes already written have gone out.
    socket->disconnectFromHost();
}

void LoopbackHttpServer::sendChunks(QTcpSocket* socket, QByteArray rest, int chunkBytes, int delayMs)
{
    // Ten bytes in chunks of four go out as 4, 4 and 2.
    socket->write(rest.left(chunkBytes));
    rest.remove(0, qMin<qsizetype>(chunkBytes, rest.size()));
    if (rest.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    // The socket deletes itself after disconnecting, which can happen before the timer fires; the
    // guard is null then and the sending stops.
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(delayMs, this, [this, guard, rest, chunkBytes, delayMs] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            sendChunks(guard, rest, chunkBytes, delayMs);
    });
}
