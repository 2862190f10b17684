/*
 * Runs an update as a chain of steps driven by signals: fetch the index, compare versions,
 * download the files one by one, check them all, have the main program closed, install. Each step
 * starts the next, and every way out goes through finish, which reports one code. At most one
 * network reply is open at a time, held in m_reply; it is cleared as soon as the reply has ended.
 * Stop only sets a flag and aborts that reply; the flag is read between the steps by stopTest.
 */
#include "UpdateEngine.h"

#include "foundation/UpdateJournal.h"
#include "foundation/UpdateServer.h"
#include "foundation/settings/ProgramFolder.h"
#include "updater/UpdateFileCheck.h"
#include "updater/UpdateFilePaths.h"
#include "updater/UpdateInstaller.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

namespace {
constexpr int kTransferTimeoutMs = 30000;
} // namespace

UpdateEngine::UpdateEngine(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_ownFileName(OwnFileName())
{
    connect(&m_closer, &MainProgramCloser::finished, this, &UpdateEngine::onMainProgramClosed);
}

UpdateEngine::~UpdateEngine()
{
    // A reply still under way must not call back into an object that is being destroyed.
    dropReply();
}

QString UpdateEngine::OwnFileName()
{
    return QFileInfo(GetModulePath()).fileName();
}

void UpdateEngine::SetMainProgramSocket(const QString& path)
{
    m_closer.SetSocketPath(path);
}

void UpdateEngine::SetRecheckDelay(int ms)
{
    m_closer.SetRecheckDelay(ms);
}

void UpdateEngine::SetQuestion(MainProgramCloser::Question question)
{
    m_closer.SetQuestion(std::move(question));
}

void UpdateEngine::Start()
{
    // A second call during a run is ignored, so the state reset below never hits a run in
    // progress.
    if (m_running)
        return;
    m_running = true;
    // A stop asked for before this run belongs to the run before.
    m_stop = false;
    m_info = UpdateInfo();
    m_installed = GetInstalledVersion();
    m_baseUrl = GetUpdateBaseURL();
    m_tempFolder = GetUpdateTempFolder();
    m_downloadFolder = UpdateJournal(GetProgramDir()).DownloadFolder();
    m_failure.clear();
    emit stepStarted(FetchIndex);
    // Nothing was asked of the server yet: the program folder itself is the trouble.
    if (m_tempFolder.isEmpty() || !QDir().mkpath(m_downloadFolder)) {
        finish(FolderNotWritable);
        return;
    }
    m_reply = get(QUrl(m_baseUrl + UpdateIndex::FileName()));
    connect(m_reply, &QNetworkReply::finished, this, &UpdateEngine::onIndexFinished);
}

void UpdateEngine::Stop()
{
    // With a reply open, the abort makes the current step end as failed, so a stop during a
    // download is reported as DownloadFailed. Without one, the flag waits for the next stopTest.
    m_stop = true;
    if (!m_reply)
        return;
    // The file is open only while a listed file is being fetched; a stop during the index fetch
    // sends no such signal.
    if (m_download.isOpen())
        emit downloadStopping();
    m_reply->abort(); // finished follows and ends the step
}

QNetworkReply* UpdateEngine::get(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects are followed, but not from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    return m_network->get(request);
}

namespace {
bool succeeded(QNetworkReply* reply)
{
    // A reply without an HTTP status yields 0 here and counts as failed.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}
} // namespace

void UpdateEngine::onIndexFinished()
{
    QNetworkReply* reply = m_reply;
    // Cleared before anything else, so that finish does not abort a reply that has already ended.
    // It is deleted later because its own signal is being handled.
    m_reply = nullptr;
    reply->deleteLater();
    // The index is small: a body past the limit is no index of ours.
    const QByteArray body = succeeded(reply) ? reply->read(UpdateIndex::kMaxBytes + 1) : QByteArray();
    if (!succeeded(reply)) {
        finish(IndexNotFetched);
        return;
    }
    const QString path = m_tempFolder + QLatin1Char('/') + UpdateIndex::FileName();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
        finish(IndexNotFetched);
        return;
    }
    if (stopTest(StoppedAfterFetch))
        return;
    if (!UpdateIndex::ReadFile(path, &m_info, nullptr, UpdateIndex::Digests::Required)) {
        finish(IndexInvalid);
        return;
    }
    if (stopTest(StoppedAfterIndex))
        return;
    // Only the result 2 leads to a download; whatever else the comparison returns ends the run as
    // up to date.
    if (CompareUpdateVersion(m_info, m_installed) != 2) {
        finish(UpToDate);
        return;
    }
    emit stepStarted(Download);
    m_position = 0;
    downloadNext();
}

void UpdateEngine::downloadNext()
{
    // m_position is the number of files begun, and so the index of the next one. An empty list
    // goes straight on to the check.
    if (m_position == m_info.files.size()) {
        if (!stopTest(StoppedAfterDownload))
            checkFiles();
        return;
    }
    const UpdateFileEntry& entry = m_info.files.at(m_position);
    // Raised before the request: with three files the first is at(0) and is announced as 1 of 3,
    // and onFileData finds its entry at m_position - 1.
    ++m_position;
    emit downloadingFile(entry.fileName, m_position, int(m_info.files.size()));
    const QString path = UpdateFilePaths::TempPath(m_downloadFolder, entry.fileName);
    m_download.setFileName(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !m_download.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        finish(DownloadFailed);
        return;
    }
    // Between two files there is no reply for Stop to abort, so a stop asked for by a receiver of
    // downloadingFile is caught here, before the next request goes out.
    if (m_stop) {
        emit downloadStopping();
        m_download.close();
        finish(DownloadFailed);
        return;
    }
    m_received = 0;
    m_tooLong = false;
    m_reply = get(UpdateFilePaths::SourceUrl(m_baseUrl, entry.fileName));
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateEngine::onFileData);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateEngine::onFileFinished);
}

void UpdateEngine::onFileData()
{
    // The body of an error page must not end up in the file.
    if (!m_reply || !succeeded(m_reply))
        return;
    const qint64 expected = m_info.files.at(m_position - 1).size;
    const QByteArray bytes = m_reply->readAll();
    m_received += bytes.size();
    if (m_received > expected) {
        // More than the index announced is not the file it lists.
        m_tooLong = true;
        // abort() can emit `finished` before it returns, so m_tooLong has to be set first and
        // nothing may be touched afterwards.
        m_reply->abort();
        return;
    }
    if (m_download.write(bytes) != bytes.size()) {
        m_reply->abort();
        return;
    }
    emit downloadProgress(m_received, expected);
}

void UpdateEngine::onFileFinished()
{
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    // The file's error state also remembers a failed write in onFileData, which aborted the reply.
    const bool ok = succeeded(reply) && !m_tooLong && m_download.error() == QFileDevice::NoError;
    // Takes what arrived after the last readyRead. These bytes are not counted against the
    // expected size; checkFiles still verifies the file against its entry.
    if (ok)
        m_download.write(reply->readAll());
    // Flushed before closing, so that a full disk shows up here as a failed download.
    const bool written = m_download.flush() && m_download.error() == QFileDevice::NoError;
    m_download.close();
    if (!ok || !written) {
        finish(DownloadFailed);
        return;
    }
    downloadNext();
}

void UpdateEngine::checkFiles()
{
    emit stepStarted(Check);
    // All files are verified before the main program is asked to close or any file is replaced;
    // one bad file ends the run with the program folder untouched.
    for (const UpdateFileEntry& entry : std::as_const(m_info.files)) {
        const QString path = UpdateFilePaths::TempPath(m_downloadFolder, entry.fileName);
        if (UpdateFileCheck::Verify(path, entry) != UpdateFileCheck::Verdict::Good) {
            finish(CheckFailed);
            return;
        }
    }
    if (stopTest(StoppedAfterCheck))
        return;
    emit stepStarted(CloseAndCopy);
    m_closer.Start();
}

void UpdateEngine::onMainProgramClosed(bool closed)
{
    // An answer that comes after the run has ended is ignored.
    if (!m_running)
        return;
    if (!closed) {
        finish(MainProgramRunning);
        return;
    }
    if (stopTest(StoppedAfterClose))
        return;
    UpdateInstaller installer(m_downloadFolder, GetProgramDir());
    const bool copied = installer.Install(
        m_info.files, [this](const QString& name, int position, int count) { emit copyingFile(name, position, count); },
        &m_failure);
    if (!copied) {
        finish(CopyFailed);
        return;
    }
    // By now the files are in place; a stop at this point changes the reported code and takes
    // nothing back.
    if (stopTest(StoppedAfterCopy))
        return;
    for (const UpdateFileEntry& entry : std::as_const(m_info.files)) {
        // An exact comparison with the bare file name. A match gives a code of its own, telling
        // the receiver that the running program's own file was in the update.
        if (entry.fileName == m_ownFileName) {
            finish(UpdatedWithSelf);
            return;
        }
    }
    finish(Updated);
}

// True means that the run has been finished here, so the caller must return at once.
bool UpdateEngine::stopTest(int code)
{
    if (!m_stop)
        return false;
    finish(code);
    return true;
}

void UpdateEngine::finish(int code)
{
    dropReply();
    m_closer.Abort();
    if (m_download.isOpen())
        m_download.close();
    m_running = false;
    // Sent from the event loop, after the calling step has unwound: a receiver may call Start
    // again, as m_running is already false. If the engine is destroyed first, the signal is
    // dropped.
    QTimer::singleShot(0, this, [this, code] { emit finished(code); });
}

void UpdateEngine::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Disconnected before the abort, whose `finished` would otherwise enter onIndexFinished or
    // onFileFinished with m_reply already null.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}
