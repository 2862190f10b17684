// Cotekeep, the main program.
#include "ProgramModules.h"
#include "controls/dialogs/PageCheckWait.h"
#include "controls/dialogs/PlainMessageBox.h"
#include "foundation/paint/FontMapping.h"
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
    // The full check after an exit that did not finish shows a window instead of nothing.
    PageCheckWait::Install();
    UseProgramFonts();

    CCotekeepApp app;
    app.SetModuleSetup(&RegisterProgramModules);
    if (!app.InitInstance())
        return app.ExitInstance(0);
    return app.ExitInstance(QApplication::exec());
}
