#pragma once
// What the system panel's commands do: adding, changing and deleting users, and the database's
// backup, restore, compaction and backup settings. The panel shows the outcome.
#include <QList>

class CCtrlWndSystem;
class QWidget;
enum class UserAdminResult;

class SystemCommands
{
public:
    explicit SystemCommands(CCtrlWndSystem& panel);

    bool AddUser();
    bool EditUser(int row);
    void DeleteUsers(const QList<int>& rows);
    bool BackupDatabase();
    // Asks first; after a restore the file is upgraded (a file that cannot be is put back), and
    // a logged-on user the restored file does not know logs on again.
    bool RestoreDatabase();
    bool CompactDatabase();
    bool EditBackupSettings();

private:
    using Panel = CCtrlWndSystem;
    void afterRestore();
    // Tells what a refused user change means (a name taken, a user gone: the list is read
    // again); true when it was done.
    bool toldUserResult(UserAdminResult result, QWidget* parent);

    CCtrlWndSystem& m_panel;
};
