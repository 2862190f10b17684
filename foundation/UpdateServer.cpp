/*
 * Builds the update address from a setting or the default server, and finds the Temp folder and
 * the installed version through the program folder.
 */
#include "UpdateServer.h"

#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/SettingKeys.h"

#include <QDir>

namespace {
// The maker's update server; the setting "UpdateServer" names another.
const QString kDefaultServer = QStringLiteral("https://update.bramblecote.net");
} // namespace

QString GetUpdateBaseURL()
{
    QString server = ReadSettingText(SettingKeys::UpdateServer).trimmed();
    if (server.isEmpty())
        server = kDefaultServer;
    // The fixed path brings its own leading slash, so a server ending in "//" still gets just one.
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server + QStringLiteral("/Update/Cotekeep/");
}

QString GetUpdateTempFolder()
{
    const QString folder = GetProgramDir() + QStringLiteral("/Temp");
    return QDir().mkpath(folder) ? folder : QString();
}

double GetInstalledVersion()
{
    return GetFileVersionNumber(GetProgramDir() + QStringLiteral("/Cotekeep"));
}
