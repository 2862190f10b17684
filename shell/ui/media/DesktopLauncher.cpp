#include "DesktopLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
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
    if (LauncherScript* script = LauncherScript::active())
        return script->record({{}, absolutePath, arguments});
    if (!QFileInfo(absolutePath).isAbsolute())
        return false;
    return QProcess::startDetached(absolutePath, arguments);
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

bool LauncherScript::record(LaunchRequest request)
{
    m_requests.append(std::move(request));
    return m_succeeds;
}
