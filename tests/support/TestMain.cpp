// One offscreen QApplication for the whole test program.
#include "foundation/db/PasswordForm.h"
#include "foundation/paint/FontMapping.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The platform plugin is chosen while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_NUMERIC", "C");
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QApplication app(argc, argv);
    // QApplication applies the environment's locale, where LC_ALL outranks LC_NUMERIC, so the C
    // number format is set again afterwards.
    std::setlocale(LC_NUMERIC, "C");
    UseProgramFonts();
    SetPasswordCost(PasswordCost::MinimumForTests);
    return RUN_ALL_TESTS();
}
