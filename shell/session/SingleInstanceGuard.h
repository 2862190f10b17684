#pragma once
// Keeps the program to one running copy per user. The first start holds a lock file and
// listens on a local socket; a later start finds the lock, sends "activate" over the socket
// and ends once the running copy answered "ok" (its main window comes to the front). The
// updater sends "close" over the same socket to have the running copy closed.
//
// The lock and the socket live in a folder only the user can enter: the user's runtime folder,
// or without one a private folder in the user's cache folder. A folder or file that another
// user owns or may write is refused: the program cannot then tell whether it runs already.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        First,      // this process runs the program; later starts are reported by activateRequested
        Other,      // another process runs it and answered that it comes to the front
        Unanswered, // another process holds the lock but did not answer: it may hang; do not start
        Failed,     // the lock could not be taken or checked, or the socket not opened
    };

    // A connection that sends nothing within this time is dropped; at most this many are served
    // at once (a new one pushes out the oldest).
    static constexpr int kIdleMs = 1000;
    static constexpr int kMaxConnections = 16;

    // "Llmdovhn_DHG_Esnczyxw" and the user's name.
    static QString DefaultName();
    // $XDG_RUNTIME_DIR, or without it "<cache folder>/Cotekeep-runtime" (made with mode 0700).
    static QString DefaultFolder();

    // The lock file and the socket live in `folder`, by default DefaultFolder().
    explicit SingleInstanceGuard(const QString& name = DefaultName(), const QString& folder = QString(),
                                 QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    Outcome Start(int timeoutMs = 2000);
    // Why Start did not give First or Other, in the user's words.
    QString errorText() const { return m_error; }
    QString lockFilePath() const { return m_lockPath; }
    QString serverName() const { return m_serverName; }
    // Connections being served now.
    int connectionCount() const { return static_cast<int>(m_connections.size()); }

signals:
    // A later start asked for the running main window.
    void activateRequested();
    // The updater asked the program to close (the answer "ok" has gone out already).
    void closeRequested();

private:
    bool checkPrivate(const QString& path, bool isFolder);
    void acceptConnections();
    void serve(QLocalSocket* socket);
    void drop(QLocalSocket* socket);

    QString m_folder;
    QString m_lockPath;
    QString m_serverName;
    QString m_error;
    QLockFile m_lock;
    // Before the server: its sockets are its children, and a socket that goes with the server
    // still finds the list.
    QList<QLocalSocket*> m_connections;
    std::unique_ptr<QLocalServer> m_server;
};
