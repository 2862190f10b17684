// Freshwell, the updater: brings the installed program up to the version on the update server.
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/PlainMessageBox.h"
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
    CFreshwellApp app;
    app.InitInstance(QCoreApplication::arguments());
    return 0;
}
