#pragma once
// A small HTTP server on 127.0.0.1 for tests of downloads: it answers GET requests by path with
// fixed bodies or files, 404 for anything else, and can cut a body short or send it slowly.
// It listens only on the loopback address, reads at most 16 KiB of request head and serves
// one request per connection.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        // The connection is closed after this many body bytes (-1: the whole body); the head
        // still announces the whole length.
        qsizetype cutAfter = -1;
        // Sent in pieces of this many bytes, one every `chunkDelayMs` (0: all at once).
        int chunkBytes = 0;
        int chunkDelayMs = 0;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    bool isListening() const { return m_server.isListening(); }
    // "http://127.0.0.1:<port>" followed by the path.
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void serve(const QString& path, const QByteArray& body);
    // The file's content as it is when requested; 404 when it is missing then.
    void serveFile(const QString& path, const QString& filePath);
    void respond(const QString& path, const Response& response);
    void remove(const QString& path);

    // The paths asked for, in order.
    const QStringList& requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QString& path);
    void sendChunks(QTcpSocket* socket, QByteArray rest, int chunkBytes, int delayMs);

    QTcpServer m_server;
    QHash<QString, Response> m_responses;
    QHash<QString, QString> m_files;
    QStringList m_requests;
};
