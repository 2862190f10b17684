#pragma once
// The program's main frame: the generic frame plus what depends on the database and the
// logged-on user. The session, menus, music and background jobs are added here as they come.
#include "shell/CMainFrameBase.h"
#include "shell/UserShareTable.h"

class CMainFrame : public CMainFrameBase
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    bool IsSampleDatabase() const { return m_sampleDatabase; }
    const UserShareTable& UserTable() const { return m_userTable; }
    // A view opens only for a user with the right to it, whatever road the command took
    // (menu, accelerator, history step or home-page link).
    bool IsViewAllowed(int command) const override;

protected:
    bool m_sampleDatabase = false;
    UserShareTable m_userTable;
};
