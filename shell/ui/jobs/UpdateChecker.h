#pragma once
// The update check: downloads the update index from the update server into the Temp folder,
// reads it and compares its version with the installed main program. Also starts the updater.
#include "foundation/UpdateIndex.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QWidget;

class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    enum Result { Failed, NotNewer, Newer };
    Q_ENUM(Result)

    explicit UpdateChecker(QObject* parent = nullptr);
    ~UpdateChecker() override;

    // The program folder's Temp folder, created when missing; empty when it cannot be.
    static QString GetUpdateTempFolder();
    // The server's base address for the main program, ending in "/Update/Cotekeep/".
    static QString GetUpdateBaseURL();
    // The version of the main program file in the program folder (0.0 without one).
    static double InstalledVersion();
    // Starts the updater from the program folder with the argument "start"; a start that
    // fails is told in the message box over `parent`.
    static bool StartUpdater(QWidget* parent = nullptr);

    // Fetches and reads the index; `finished` follows. A check already running is dropped.
    void Start();
    // Drops a running check without `finished`.
    void Abort();
    bool IsRunning() const { return m_reply != nullptr; }
    // The index read by the last check that did not fail.
    const UpdateInfo& Info() const { return m_info; }

signals:
    void finished(UpdateChecker::Result result);

private:
    void onReadyRead();
    void onFinished();
    Result readIndex(const QByteArray& body);

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    bool m_tooLarge = false;
    UpdateInfo m_info;
};
