// Cotekeep, the main program.
#include "bookkeeping/ui/BookkeepingModule.h"
#include "controls/dialogs/PlainMessageBox.h"
#include "pim/ui/PimModule.h"
#include "shell/CCotekeepApp.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cotekeep"));
    // Numbers in statements and files are written with a point, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    // The data layer's failures reach the user in a message box.
    InstallPlainMessageBox();

    CCotekeepApp app;
    app.SetModuleSetup([](ModuleRegistry& registry) {
        RegisterBookkeepingModule(registry);
        RegisterPimModule(registry);
    });
    if (!app.InitInstance())
        return app.ExitInstance(0);
    return app.ExitInstance(QApplication::exec());
}
