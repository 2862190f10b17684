#pragma once
// The updater's engine: one asynchronous run on the event loop that fetches the update index,
// downloads every listed file into the Temp folder, verifies them, has the running main program
// closed and copies the files into the program folder. It tells its progress by signals and
// ends with a result code.
//
// Nothing is replaced before every file has been downloaded and verified by its size, its SHA-256
// digest and its check number; a copy that fails puts back what it replaced.
#include "foundation/UpdateIndex.h"
#include "updater/MainProgramCloser.h"

#include <QFile>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

class UpdateEngine : public QObject
{
    Q_OBJECT

public:
    enum Result {
        IndexNotFetched = 1,
        IndexInvalid = 2,
        DownloadFailed = 3, // a stop during a download included
        CheckFailed = 4,
        MainProgramRunning = 5,
        CopyFailed = 6,
        FolderNotWritable = 7, // the Temp folder cannot be made in the program folder
        StoppedAfterFetch = 11,
        StoppedAfterIndex = 12,
        StoppedAfterDownload = 13,
        StoppedAfterCheck = 14,
        StoppedAfterClose = 15,
        StoppedAfterCopy = 16,
        UpToDate = 100,
        Updated = 102,
        UpdatedWithSelf = 103, // the updater's own file was among the files, replaced with them
    };
    Q_ENUM(Result)

    enum Step { FetchIndex = 0, Download = 1, Check = 2, CloseAndCopy = 3 };

    explicit UpdateEngine(QObject* parent = nullptr);
    ~UpdateEngine() override;

    // The updater's file name as it runs; an update that lists it replaces it with the rest.
    static QString OwnFileName();

    // For tests and a second socket: where the main program is reached, how long it is given to close.
    void SetMainProgramSocket(const QString& path);
    void SetRecheckDelay(int ms);
    // The window's Yes/No question for closing the main program.
    void SetQuestion(MainProgramCloser::Question question);
    void SetOwnFileName(const QString& name) { m_ownFileName = name; }
    QString OwnFile() const { return m_ownFileName; }

    // Begins a run; ignored while one runs.
    virtual void Start();
    // Asks the run to stop: the current download is aborted, and the run ends at its next test.
    virtual void Stop();
    bool IsRunning() const { return m_running; }
    // The index of the current or last run.
    virtual const UpdateInfo& Info() const { return m_info; }
    double InstalledVersion() const { return m_installed; }
    // Where the downloads are put down (the updater's own file waits there).
    QString DownloadFolder() const { return m_downloadFolder; }
    // What failed, in the user's words, when the last run ended with CopyFailed.
    QString FailureDetail() const { return m_failure; }

signals:
    void stepStarted(int step);
    void downloadingFile(const QString& name, int position, int count);
    // Bytes of the current download; `expected` is the index's size.
    void downloadProgress(qint64 received, qint64 expected);
    // The current download is being stopped.
    void downloadStopping();
    void copyingFile(const QString& name, int position, int count);
    // Queued after everything else the run told.
    void finished(int result);

private:
    QNetworkReply* get(const QUrl& url);
    void onIndexFinished();
    void downloadNext();
    void onFileData();
    void onFileFinished();
    void checkFiles();
    void onMainProgramClosed(bool closed);
    bool stopTest(int code);
    void finish(int code);
    void dropReply();

    QNetworkAccessManager* m_network;
    MainProgramCloser m_closer;
    QPointer<QNetworkReply> m_reply;
    QFile m_download;
    qint64 m_received = 0;
    bool m_tooLong = false;
    int m_position = 0;
    bool m_running = false;
    bool m_stop = false;
    QString m_baseUrl;
    QString m_tempFolder;
    QString m_downloadFolder;
    QString m_failure;
    QString m_ownFileName;
    UpdateInfo m_info;
    double m_installed = 0.0;
};
