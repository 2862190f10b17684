/*
 * Hands the dialog its command line before running it modally, because the opening dialog reads
 * it.
 */
#include "CFreshwellApp.h"

#include "CFreshwellDlg.h"

bool CFreshwellApp::InitInstance(const QStringList& commandLine)
{
    CFreshwellDlg dialog;
    dialog.SetCommandLine(commandLine);
    dialog.DoModal();
    return false;
}
