#pragma once
// "数据库自动备份": the folder of the automatic backup and how many numbered copies to keep
// (0 to 15; 0 switches the backup off). OK stores both in one transaction; a number out of
// range, a folder that can be neither found nor created, or a failed write keeps the dialog
// open with a message.
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class QLineEdit;

class CDBBackup : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxCopies = 15;
    static constexpr int kDefaultCopies = 5;

    explicit CDBBackup(QWidget* parent = nullptr);

    QString m_strFolder;
    int m_nRetain = 0;

    QLineEdit* folderField() const { return m_folder; }
    QLineEdit* numberField() const { return m_number; }
    CButtonST* browseButton() const { return m_browse; }
    CButtonST* okButton() const { return m_ok; }

    // The default folder of the automatic backup: the program folder's "Backup".
    static QString DefaultFolder();

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void browse();
    // The fields into the members; false, with the message shown, when they are not valid.
    bool exchange();
    bool store() const;

    CButtonST* m_ok;
    CButtonST* m_cancel;
    CButtonST* m_browse;
    QLineEdit* m_folder;
    QLineEdit* m_number;
};
