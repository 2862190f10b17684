/*
 * Opens addresses, starts programs and searches for them, unless a LauncherScript is active. Each
 * of the three functions asks for the script first and lets it answer, so the desktop is not
 * touched. The script registers itself in a global pointer when constructed and withdraws when
 * destroyed.
 */
#include "DesktopLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cassert>

namespace {
LauncherScript* g_script = nullptr;
}

bool DesktopLauncher::OpenUrl(const QUrl& url)
{
    if (LauncherScript* script = LauncherScript::active())
        return script->record({url, {}, {}});
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopLauncher::StartProgram(const QString& absolutePath, const QStringList& arguments)
{
    // Comes before the path check, so a script records relative paths too.
    if (LauncherScript* script = LauncherScript::active())
        return script->record({{}, absolutePath, arguments});
    if (!QFileInfo(absolutePath).isAbsolute())
        return false;
    return QProcess::startDetached(absolutePath, arguments);
}

QString DesktopLauncher::FindProgram(const QStringList& names, const QStringList& folders)
{
    if (LauncherScript* script = LauncherScript::active())
        return script->find(names);
    // Only absolute folders: a relative PATH entry would start whatever lies in the current folder.
    QStringList searched;
    const QStringList given =
        folders.isEmpty() ? qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts) : folders;
    for (const QString& folder : given) {
        if (QDir::isAbsolutePath(folder))
            searched << folder;
    }
    // Needed because findExecutable searches the system PATH when its list is empty.
    if (searched.isEmpty())
        return {};
    // The order of names outranks that of folders: the first name in the last folder beats the
    // second name in the first.
    for (const QString& name : names) {
        const QString path = QStandardPaths::findExecutable(name, searched);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

LauncherScript::LauncherScript()
    : m_previous(g_script)
{
    assert(!g_script && "one launcher script at a time");
    g_script = this;
}

LauncherScript::~LauncherScript()
{
    g_script = m_previous;
}

LauncherScript* LauncherScript::active()
{
    return g_script;
}

QString LauncherScript::find(const QStringList& names) const
{
    for (const QString& name : names)
        for (const QString& path : m_installed)
            if (QFileInfo(path).fileName() == name)
                return path;
    return {};
}

bool LauncherScript::record(LaunchRequest request)
{
    // Recorded even when the answer is a failure.
    m_requests.append(std::move(request));
    return m_succeeds;
}
