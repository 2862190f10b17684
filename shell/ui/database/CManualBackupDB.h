#pragma once
// "数据库备份": the reminder at exit to back the database up by hand. "备份(&O)" saves a copy
// under a name the user chooses and closes the dialog; a cancelled or refused copy keeps it
// open. Whichever button closes it, the chosen interval is left in m_nFrequency.
#include "controls/dialogs/OwnDialog.h"
#include "shell/DatabaseFileCommands.h"

#include <functional>

class CButtonST;
class CComboEx;
class QLabel;

class CManualBackupDB : public COwnDialog
{
    Q_OBJECT

public:
    CManualBackupDB(quint32 frequency, quint32 daysWithoutBackup, QWidget* parent = nullptr);

    quint32 m_nFrequency;   // days between reminders
    quint32 m_nDays;        // days since the last reminder

    // Writes the reminder's day and the interval; false when the settings refused them. Run
    // before the dialog closes, by either button.
    std::function<bool(quint32 frequency)> storeReminder;

    // Tests: the file dialog of the backup.
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    CComboEx* intervalField() const { return m_interval; }
    QLabel* daysLine() const { return m_daysLine; }
    CButtonST* backupButton() const { return m_backup; }
    CButtonST* cancelButton() const { return m_cancel; }

protected:
    void OnInitDialog() override;
    bool Store() override;
    void reject() override;

private:
    void takeInterval();
    // The interval through storeReminder; false after saying it was not saved.
    bool writeReminder();

    QLabel* m_daysLine;
    CComboEx* m_interval;
    CButtonST* m_cancel;
    CButtonST* m_backup;
    FileChooser m_chooser;
};
