/*
 * Carries out the system panel's user and database commands, working on the panel's own list,
 * window and caches through one reference. A user is added or edited in a dialog whose store step
 * calls UserAdmin while the dialog is still open; toldUserResult turns the outcome into a message
 * and a bool, and the list row is written only after IDOK. Rows are list positions, whereas the
 * person number kept as item data identifies the user to UserAdmin. A completed restore goes on in
 * afterRestore, where the upgrade must come before the caches are dropped and the backup details
 * are read again.
 */
#include "SystemCommands.h"

#include "CCtrlWndSystem.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DatabaseMaintenance.h"
#include "foundation/text/StringTable.h"
#include "shell/CDBBackup.h"
#include "shell/CDBWnd.h"
#include "shell/CMainFrameBase.h"
#include "shell/CUserInput.h"
#include "shell/DatabaseFileCommands.h"
#include "shell/UserAdmin.h"
#include "shell/UserStore.h"

#include <QDir>
#include <QTimer>

#include <algorithm>
#include <functional>

SystemCommands::SystemCommands(CCtrlWndSystem& panel) : m_panel(panel) {}

bool SystemCommands::AddUser()
{
    // The outcome is shown in the user list, so without that list nothing is asked or stored.
    if (!m_panel.m_users)
        return false;
    CUserInput dialog(false, m_panel.window());
    // AddUser fills this through the pointer and it is read after DoModal. The store step captures
    // it and the dialog by reference, so it must not be called once this method has returned.
    int personNo = 0;
    // Stored before the dialog closes: a refusal keeps what was typed.
    dialog.m_store = [&] {
        return toldUserResult(UserAdmin().AddUser(dialog.m_strName, dialog.m_strPassword, dialog.m_nState,
                                                  dialog.m_rights, &personNo),
                              &dialog);
    };
    if (dialog.DoModal() != IDOK)
        return false;
    const int row = m_panel.m_users->AddItem();
    // The 1 stands where EditUser passes the dialog's m_nLevel: a new row is shown at level 1.
    m_panel.fillUserRow(row, personNo, dialog.m_strName, 1, dialog.m_nState, dialog.m_rights);
    m_panel.m_users->FitColumnToContents(3); // the new user's rights may be the longest
    m_panel.m_users->Refresh();
    // Finds the row by person number instead of reusing the index from AddItem, so the selection
    // does not depend on where the new row stands.
    for (int r = 0; r < m_panel.m_users->GetItemCount(); ++r) {
        if (m_panel.m_users->GetItemData(r).toInt() == personNo)
            m_panel.selectRow(r);
    }
    return true;
}

// True for Done alone. In a store step, false keeps the dialog open, so a refusal must never
// return true.
bool SystemCommands::toldUserResult(UserAdminResult result, QWidget* parent)
{
    switch (result) {
    case UserAdminResult::Done:
        return true;
    case UserAdminResult::NameTaken:
        OwnMessageBoxId(604, 0, MB_ICONINFORMATION, parent);
        return false;
    case UserAdminResult::NoSuchUser:
        OwnMessageBox(QStringLiteral("该用户已经不存在，可能已被其他用户删除。\n\n用户列表将重新读取。"), QString(),
                      MB_ICONINFORMATION, parent);
        // Reading the list again can move every row, so a row index taken before this call must
        // not be used after it.
        if (m_panel.m_users)
            m_panel.loadUsers();
        return false;
    default:
        return false; // the data layer has told why
    }
}

bool SystemCommands::EditUser(int row)
{
    if (!m_panel.m_users || row < 0 || row >= m_panel.m_users->GetItemCount())
        return false;
    // Copied before the dialog opens, so the store step keeps addressing this user whatever
    // becomes of the row.
    const int personNo = m_panel.m_users->GetItemData(row).toInt();
    // A user another member removed meanwhile is not shown as an empty form.
    if (!UserAdmin().LoadUser(personNo)) {
        toldUserResult(UserAdminResult::NoSuchUser, m_panel.window());
        return false;
    }
    CUserInput dialog(true, m_panel.window());
    dialog.m_nPersonNo = personNo;
    dialog.m_store = [&] {
        // The result is kept beside the bool because the bool is false for every refusal, while
        // only NoSuchUser also closes the dialog.
        const UserAdminResult result =
            UserAdmin().UpdateUser(personNo, dialog.m_strName, dialog.m_nState, dialog.m_rights);
        const bool stored = toldUserResult(result, &dialog);
        if (result == UserAdminResult::NoSuchUser)
            dialog.reject(); // nothing left to keep the typing for
        return stored;
    };
    if (dialog.DoModal() != IDOK)
        return false;
    // The row is still valid here: the store step rereads the list only for NoSuchUser, and that
    // path rejects the dialog.
    m_panel.fillUserRow(row, personNo, dialog.m_strName, dialog.m_nLevel, dialog.m_nState, dialog.m_rights);
    m_panel.m_users->FitColumnToContents(3);
    m_panel.selectRow(row);
    return true;
}

void SystemCommands::DeleteUsers(const QList<int>& rows)
{
    if (!m_panel.m_users || rows.isEmpty())
        return;
    if (OwnMessageBoxId(559, 618, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Rows go from the bottom up, each once: {2, 5, 2} becomes {5, 2}. Deleting 2 first would move
    // the old row 5 to 4, and a repeated 2 would hit the user who moved up into it. The sort must
    // precede std::unique, which drops only adjacent repeats.
    QList<int> order = rows;
    std::sort(order.begin(), order.end(), std::greater<int>());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (int row : order) {
        if (row < 0 || row >= m_panel.m_users->GetItemCount())
            continue;
        const QString name = m_panel.m_users->GetItemText(row, 0);
        // Each user is judged alone: a refusal leaves that row in the list and the loop goes on,
        // and users already deleted stay deleted.
        switch (UserAdmin().DeleteUser(m_panel.m_users->GetItemData(row).toInt())) {
        case UserAdminResult::Done:
            m_panel.m_users->DeleteItem(row);
            break;
        case UserAdminResult::Administrator:
            OwnMessageBoxId(588, 0, MB_ICONINFORMATION);
            break;
        case UserAdminResult::HasVouchers:
            OwnMessageBox(QStringLiteral("用户[%1]已经建立了账务数据,不能删除。\n\n要停用请将用户状态改为冻结。").arg(name),
                          QString(), MB_ICONINFORMATION);
            break;
        default:
            break; // told by the data layer; the next row is taken
        }
    }
    m_panel.m_users->Refresh();
}

bool SystemCommands::BackupDatabase()
{
    return BackupDatabaseAs(m_panel.window(), m_panel.m_chooser);
}

bool SystemCommands::CompactDatabase()
{
    // The leading :: picks the free function; the bare name would find this member, which takes no
    // argument.
    if (!::CompactDatabase(true))
        return false;
    OwnMessageBoxId(578, 0, MB_ICONINFORMATION);
    return true;
}

bool SystemCommands::EditBackupSettings()
{
    CDBBackup dialog(m_panel.window());
    if (dialog.DoModal() != IDOK)
        return false;
    if (m_panel.m_database)
        m_panel.m_database->SetBackupInfo(dialog.m_nRetain, dialog.m_strFolder);
    return true;
}

bool SystemCommands::RestoreDatabase()
{
    if (OwnMessageBoxId(546, 0, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Any other outcome ends here with the caches untouched. True from this method means the
    // chosen file was put in place; afterRestore may still have put the old one back.
    if (RestoreDatabaseFromChosenFile(m_panel.window(), m_panel.m_chooser) != RestoreDone)
        return false;
    afterRestore();
    return true;
}

void SystemCommands::afterRestore()
{
    // Without a frame there is neither an upgrade nor a new logon; the caches are still dropped.
    CMainFrameBase* frame = m_panel.GetMainFrame();
    // Nothing reads the restored file before it is brought up to date.
    if (frame && !frame->UpgradeDatabase()) {
        QString error;
        const bool putBack = PutBackSafetyCopy(true, &error) == RestoreDone;
        // Dropped whether or not the safety copy came back, since the file has been exchanged
        // since they were filled.
        m_panel.dropCaches();
        if (putBack) {
            OwnMessageBox(QStringLiteral("所选择的数据库不能使用，已恢复为还原前的数据库。"), QString(), MB_ICONINFORMATION);
            return;
        }
        // The file in use is the one judged unusable: nothing may read it, and the exit-time
        // backup must not rotate a sound copy out for it.
        OwnMessageBox(QStringLiteral("所选择的数据库不能使用，还原前的数据库也未能放回%1。\n\n"
                                     "还原前的数据库保存在“%2”。\n\n程序将关闭，不使用所选择的数据库。")
                          .arg(error.isEmpty() ? QString() : QStringLiteral("（%1）").arg(error),
                               QDir::toNativeSeparators(RestoreSafetyCopyPath())),
                      LoadStringText(552), MB_ICONERROR);
        frame->ExitAtOnce();
        return;
    }
    m_panel.dropCaches();
    if (m_panel.m_database)
        m_panel.loadBackupInfo();
    // User 0 needs no check. The timer is bound to the frame, so the pending logon is cancelled if
    // the frame is destroyed first.
    if (!frame || frame->CurrentUser() == 0 || UserStore().LoadUserRow(frame->CurrentUser()))
        return;
    // The logged-on user is not in the restored file: log on again, once this command is over.
    QTimer::singleShot(0, frame, [frame] { frame->ExecuteCommand(Panel::RelogonCommand); });
}
