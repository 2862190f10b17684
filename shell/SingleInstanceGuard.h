#pragma once
// Keeps the program to one running copy per user. The first start holds a lock file and
// listens on a local socket; a later start finds the lock, sends "activate" over the socket
// (the running main window comes to the front) and ends.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        First,   // this process runs the program; later starts are reported by activateRequested
        Other,   // another process runs it; it was asked to come to the front when it could be reached
        Failed,  // the lock could not be taken or checked
    };

    // "Llmdovhn_DHG_Esnczyxw" and the user's name.
    static QString DefaultName();

    // The lock file and the socket live in `folder`, by default the user's runtime folder (the
    // temporary folder when there is none).
    explicit SingleInstanceGuard(const QString& name = DefaultName(), const QString& folder = QString(),
                                 QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    Outcome Start(int timeoutMs = 2000);
    QString lockFilePath() const { return m_lockPath; }
    QString serverName() const { return m_serverName; }

signals:
    // A later start asked for the running main window.
    void activateRequested();

private:
    void acceptConnections();

    QString m_lockPath;
    QString m_serverName;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
