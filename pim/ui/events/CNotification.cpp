/*
 * Lists the due reminders and takes an answer for one row at a time. LoadRows reads them into
 * m_rows and the list control, and selecting a row makes fillSnoozeList offer the choices for it.
 * AnswerCurrent hands the answer to DueReminders, drops the row and moves to a neighbour, or
 * closes the dialog after the last one. Rows are matched by position alone, so row n of the list
 * must stay m_rows[n], and entry n of the snooze list m_choices[n].
 */
#include "CNotification.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"

#include <QLabel>

CNotification::CNotification(int user, QWidget* parent)
    : COwnDialog(parent),
      m_user(user),
      m_list(new CListWnd(this)),
      m_snooze(new CComboEx(this)),
      m_remindAgain(new CButtonST(QStringLiteral("继续提醒我(&L)"), this)),
      m_stopReminding(new CButtonST(QStringLiteral("不用再提醒(&N)"), this))
{
    setObjectName(QStringLiteral("768"));
    setWindowTitle(QStringLiteral("事务提醒"));
    m_list->setObjectName(QString::number(ListId));
    m_snooze->setObjectName(QString::number(SnoozeId));
    m_remindAgain->setObjectName(QString::number(RemindAgainId));
    m_stopReminding->setObjectName(QString::number(StopRemindingId));
    m_remindAgain->setAutoDefault(false);
    m_stopReminding->setAutoDefault(false);

    m_list->setGeometry(10, 10, 480, 200);
    auto* label = new QLabel(QStringLiteral("提醒方式："), this);
    label->setGeometry(10, 224, 70, 24);
    m_snooze->setGeometry(80, 224, 140, 24);
    m_remindAgain->setGeometry(235, 220, 120, 30);
    m_stopReminding->setGeometry(365, 220, 120, 30);
    setFixedSize(500, 262);

    m_list->SetBorderStyle(6);
    m_list->SetColumnCount(3, false, false);
    m_list->SetColumn(0, 60, QStringLiteral("类型"));
    m_list->SetColumn(1, 120, QStringLiteral("时间"), ListColumn::Left, true,
                      CellKind::Dates(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    m_list->SetColumn(2, 270, QStringLiteral("事务"));
    m_list->SetSort(false, 0, true);

    connect(m_list, &CListWnd::rowSelected, this, &CNotification::fillSnoozeList);
    connect(m_remindAgain, &CButtonST::clicked, this, [this] { AnswerCurrent(true); });
    connect(m_stopReminding, &CButtonST::clicked, this, [this] { AnswerCurrent(false); });
}

bool CNotification::IsAnythingDue(int user)
{
    return DueReminders::IsAnythingDue(user, CDateTime::GetCurrentTime());
}

void CNotification::SetTheme(const ThemeColors& theme)
{
    // The current flag is read and passed back, so that only the colour changes.
    int flag = 0;
    m_list->GetBkColor(&flag, nullptr);
    m_list->SetBkColor(flag, theme.color[ThemeColors::Main]);
    m_list->SetHeaderColor(theme.color[ThemeColors::MainCap]);
    m_list->SetScrollBarColor(theme.color[ThemeColors::Scroll]);
}

void CNotification::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_remindAgain, 138, 0);
    SetupButton(m_stopReminding, 202, 0);
    LoadRows();
}

void CNotification::LoadRows()
{
    m_rows = DueReminders::Load(m_user, CDateTime::GetCurrentTime());
    m_list->DeleteAllItems();
    for (const DueRow& due : m_rows) {
        const int row = m_list->AddItem();
        // The kind stays beside the number: a memo and an event may share a number.
        m_list->SetItemData(row, (due.kind == DueRow::Memo ? QStringLiteral("M%1") : QStringLiteral("E%1")).arg(due.number));
        m_list->SetItemText(row, 0, due.typeText);
        m_list->SetItemText(row, 1, due.timeText);
        m_list->SetItemText(row, 2, due.text);
    }
    if (!m_rows.isEmpty())
        m_list->SetCurSel(0);
    // Called directly, so the choices don't depend on SetCurSel sending rowSelected. With no rows,
    // -1 just empties them.
    fillSnoozeList(m_rows.isEmpty() ? -1 : 0);
    m_list->Refresh();
}

// The choices are worked out against the present time, so they are built anew at each selection. A
// row outside m_rows leaves both the list and m_choices empty.
void CNotification::fillSnoozeList(int row)
{
    m_snooze->ResetContent();
    m_choices.clear();
    if (row < 0 || row >= m_rows.size())
        return;
    m_choices = DueReminders::ChoicesFor(m_rows[row], CDateTime::GetCurrentTime());
    for (const SnoozeChoice& choice : m_choices)
        m_snooze->AddString(choice.text);
    if (!m_choices.isEmpty())
        m_snooze->SetCurSel(0);
}

void CNotification::AnswerCurrent(bool remindAgain)
{
    const int row = m_list->GetCurSel();
    if (row < 0 || row >= m_rows.size())
        return;
    // Stays 0 for a stopped reminder; a snooze takes the value of the chosen entry.
    qint64 value = 0;
    const int choice = m_snooze->GetCurSel();
    if (remindAgain && choice >= 0 && choice < m_choices.size())
        value = m_choices[choice].value;
    // A failed write has been reported; the row is still due and comes back at the next check.
    DueReminders::Answer(m_rows[row], value, CDateTime::GetCurrentTime());
    // Both copies lose the same position, otherwise later answers would go to the wrong reminder.
    m_rows.removeAt(row);
    m_list->DeleteItem(row);
    if (m_rows.isEmpty()) {
        accept();
        return;
    }
    // The row that moved up becomes current, or the new last one: of three rows, answering row 0
    // selects 0 again, while answering row 2 gives min(2, 1) = 1.
    const int next = std::min<int>(row, int(m_rows.size()) - 1);
    m_list->SetCurSel(next);
    fillSnoozeList(next);
    m_list->Refresh();
}
