#pragma once
// The main frame with its logon dialog driven by the test, and an upgrade that can be made
// to fail.
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"

#include <functional>

class TestFrame : public CMainFrame
{
public:
    std::function<int(CUserLogon&)> logon;
    bool upgradeFails = false;
    std::function<void()> duringUpgrade; // what else happens while the upgrade runs
    bool UpgradeDatabase() override
    {
        if (duringUpgrade)
            duringUpgrade();
        return !upgradeFails;
    }

protected:
    int RunLogonDialog(CUserLogon& dialog) override
    {
        dialog.show();
        const int result = logon ? logon(dialog) : int(QDialog::Rejected);
        if (dialog.isVisible())
            static_cast<QDialog&>(dialog).done(result);
        return result;
    }
};
