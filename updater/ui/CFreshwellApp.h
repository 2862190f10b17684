#pragma once
// The updater program: its one window, shown modally; the program ends with it.
#include <QStringList>

class CFreshwellApp
{
public:
    // Shows the window; false, so that the program ends when it closes.
    bool InitInstance(const QStringList& commandLine);
};
