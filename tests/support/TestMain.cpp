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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_NUMERIC", "C");
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    // The same sound output on every machine, whether it runs a sound server or has sound
    // hardware: the server is a socket nobody listens on, and GStreamer's automatic sink finds
    // none of the real ones, so it plays into its fake sink (in real time, to the end).
    qputenv("PULSE_SERVER", "unix:" + runtimeDir.filePath(QStringLiteral("no-sound-server")).toLocal8Bit());
    qputenv("GST_PLUGIN_FEATURE_RANK", "pulsesink:NONE,alsasink:NONE,pipewiresink:NONE,jackaudiosink:NONE,"
                                       "oss4sink:NONE,osssink:NONE,openalsink:NONE");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    UseProgramFonts();
    SetPasswordCost(PasswordCost::MinimumForTests);
    return RUN_ALL_TESTS();
}
