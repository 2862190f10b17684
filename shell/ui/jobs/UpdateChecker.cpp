/*
 * Fetches the update index, saves it in the update Temp folder, parses it and judges whether its
 * version is newer than the installed one. Start sends the request, onReadyRead gathers the body,
 * and onFinished turns the outcome into one Result carried by the finished signal. m_reply marks a
 * check as running and is cleared before the result goes out, so a slot on finished may call Start
 * again.
 */
#include "UpdateChecker.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/UpdateServer.h"
#include "foundation/settings/ProgramFolder.h"
#include "shell/DesktopLauncher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace {
constexpr int kTransferTimeoutMs = 30000;
} // namespace

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

UpdateChecker::~UpdateChecker()
{
    Abort();
}

QString UpdateChecker::GetUpdateTempFolder()
{
    // The leading :: picks the free function; without it the member would call itself.
    return ::GetUpdateTempFolder();
}

QString UpdateChecker::GetUpdateBaseURL()
{
    return ::GetUpdateBaseURL();
}

double UpdateChecker::InstalledVersion()
{
    return GetInstalledVersion();
}

bool UpdateChecker::StartUpdater(QWidget* parent)
{
    // By its full path in the program folder: never a program of that name found elsewhere.
    if (DesktopLauncher::StartProgram(GetProgramDir() + QStringLiteral("/Freshwell"), {QStringLiteral("start")}))
        return true;
    OwnMessageBox(QStringLiteral("升级程序无法启动，请检查程序文件夹中的 Freshwell 是否完好。"), QString(), MB_ICONERROR,
                  parent);
    return false;
}

void UpdateChecker::Start()
{
    Abort();
    m_body.clear();
    m_tooLarge = false;
    QNetworkRequest request(QUrl(GetUpdateBaseURL() + UpdateIndex::FileName()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateChecker::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateChecker::onFinished);
}

void UpdateChecker::Abort()
{
    if (!m_reply)
        return;
    // m_reply is cleared and the signals are cut first, because abort() emits finished at once and
    // would otherwise run onFinished.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void UpdateChecker::onReadyRead()
{
    m_body += m_reply->readAll();
    // A missing length header reads as 0, so then only the bytes gathered so far decide.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (m_body.size() > UpdateIndex::kMaxBytes || announced > UpdateIndex::kMaxBytes) {
        // Set before the abort, since onFinished runs inside it, reads this flag and clears
        // m_reply.
        m_tooLarge = true;
        m_reply->abort(); // finished follows
    }
}

void UpdateChecker::onFinished()
{
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Result result = Failed;
    if (!m_tooLarge && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        // Takes what is still unread; onReadyRead has not measured these bytes, hence the second
        // size check in readIndex.
        m_body += reply->readAll();
        result = readIndex(m_body);
    }
    m_body.clear();
    emit finished(result);
}

UpdateChecker::Result UpdateChecker::readIndex(const QByteArray& body)
{
    if (body.size() > UpdateIndex::kMaxBytes)
        return Failed;
    const QString folder = GetUpdateTempFolder();
    if (folder.isEmpty())
        return Failed;
    const QString path = folder + QLatin1Char('/') + UpdateIndex::FileName();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
        return Failed;
    UpdateInfo info;
    if (!UpdateIndex::ReadFile(path, &info))
        return Failed;
    // Replaced only after a good read, so a failed check keeps the earlier index.
    m_info = info;
    return CompareUpdateVersion(info, InstalledVersion()) == 2 ? Newer : NotNewer;
}
