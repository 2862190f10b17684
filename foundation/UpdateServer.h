#pragma once
// Where updates come from and where they are put down: shared by the main program's update
// check and the updater, so both ask the same server.
#include <QString>

// The server's base address for the main program, ending in "/Update/Cotekeep/": the setting
// "UpdateServer" (HTTPS by default) followed by the fixed path.
QString GetUpdateBaseURL();
// The program folder's Temp folder, created when missing; empty when it cannot be.
QString GetUpdateTempFolder();
// The version of the main program file in the program folder (0.0 without one).
double GetInstalledVersion();
