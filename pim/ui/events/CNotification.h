#pragma once
// "事务提醒": the due memos and events of the user, one row each. For the chosen row the user
// picks when to be reminded again ("继续提醒我") or stops the reminder ("不用再提醒"); either
// answer is stored and the row goes. The pop-up closes when no row is left; closing it
// otherwise stores nothing, so the rows come back at the next check.
#include "pim/DueReminders.h"

#include "controls/dialogs/OwnDialog.h"
#include "shell/ThemeColors.h"

class CButtonST;
class CComboEx;
class CListWnd;

class CNotification : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    enum Id { ListId = 1222, SnoozeId = 1225, RemindAgainId = 1223, StopRemindingId = 1224 };

    explicit CNotification(int user, QWidget* parent = nullptr);

    // Whether a memo or an event of the user is due now.
    static bool IsAnythingDue(int user);

    // The list's look: the background, header and scroll-bar colours of the user's theme.
    void SetTheme(const ThemeColors& theme);
    // Reads the due rows again; the first becomes current.
    void LoadRows();
    const QList<DueRow>& Rows() const { return m_rows; }
    // The snooze choices offered for the current row.
    const QList<SnoozeChoice>& Choices() const { return m_choices; }
    // Answers the current row: with the chosen snooze entry (remindAgain) or stops it.
    void AnswerCurrent(bool remindAgain);

    CListWnd* List() const { return m_list; }
    CComboEx* SnoozeList() const { return m_snooze; }

protected:
    void OnInitDialog() override;

private:
    void fillSnoozeList(int row);

    int m_user;
    QList<DueRow> m_rows; // in the list's order
    QList<SnoozeChoice> m_choices;
    CListWnd* m_list;
    CComboEx* m_snooze;
    CButtonST* m_remindAgain;
    CButtonST* m_stopReminding;
};
