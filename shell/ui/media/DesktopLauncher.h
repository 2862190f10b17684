#pragma once
// Starts what lies outside the program: web and help pages and written files in the desktop's
// own applications, and programs by their absolute path (never through the program search).
// While a LauncherScript lives, nothing is started or searched: the request is recorded and
// answered, and a program is found only among those the script says are installed.
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace DesktopLauncher {
// Opens a page or a file with the desktop's application; false when nothing could open it.
bool OpenUrl(const QUrl& url);
// Starts the program at an absolute path, detached; false for a relative path or a failed start.
bool StartProgram(const QString& absolutePath, const QStringList& arguments = {});
// The absolute path of the first of the names (in their order) found in the folders, the PATH
// when none are given; only absolute folders are searched. Empty when none is there.
QString FindProgram(const QStringList& names, const QStringList& folders = {});
} // namespace DesktopLauncher

struct LaunchRequest
{
    QUrl url;            // set for OpenUrl
    QString program;     // set for StartProgram
    QStringList arguments;
};

class LauncherScript
{
public:
    LauncherScript();
    ~LauncherScript();
    LauncherScript(const LauncherScript&) = delete;
    LauncherScript& operator=(const LauncherScript&) = delete;

    // What the next requests answer; true until set otherwise.
    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    // The programs a search finds, by absolute path; none until set.
    void setInstalled(const QStringList& absolutePaths) { m_installed = absolutePaths; }
    QString find(const QStringList& names) const;
    const QList<LaunchRequest>& requests() const { return m_requests; }

    static LauncherScript* active();
    bool record(LaunchRequest request);

private:
    QList<LaunchRequest> m_requests;
    QStringList m_installed;
    bool m_succeeds = true;
    LauncherScript* m_previous = nullptr;
};
