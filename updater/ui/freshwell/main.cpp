// Freshwell, the updater: brings the installed program up to the version on the update server.
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/dialogs/PlainMessageBox.h"
#include "foundation/FaultPoint.h"
#include "foundation/UpdateJournal.h"
#include "foundation/settings/ProgramFolder.h"
#include "updater/ui/CFreshwellApp.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Freshwell"));
    std::setlocale(LC_NUMERIC, "C");
    InstallPlainMessageBox();
    // Only a test of the whole program sets this; it answers every question unattended.
    const auto answers = MessageBoxScript::FromEnvironment();
    FaultPoint::KillFromEnvironment();
    // An install cut off last time is put back before the installed version is read.
    QString error;
    if (UpdateJournal::RecoverFolder(GetProgramDir(), &error) == UpdateJournal::Outcome::Failed)
        OwnMessageBox(error, QString(), MB_OK | MB_ICONERROR, nullptr);
    CFreshwellApp app;
    app.InitInstance(QCoreApplication::arguments());
    return 0;
}
