/*
 * Connects a module's navigation pane with its view: a category message from the pane is unpacked
 * here and leads to the selection, the current item and a refresh. The history getters read the
 * frame's history target and give empty lists when there is no frame or no target.
 */
#include "CCkCtrlWnd.h"

#include "shell/CMainFrameBase.h"
#include "shell/HistoryEntry.h"

CCkCtrlWnd::CCkCtrlWnd() = default;

bool CCkCtrlWnd::OpenView(int command, bool)
{
    SetCurrentCommand(command);
    return true;
}

void CCkCtrlWnd::FillCategoryNav(int position, const QMap<QString, int>& categories, int iconId)
{
    // A QMap is walked in ascending key order, so the list comes out sorted by name.
    QList<QPair<QString, int>> byName;
    for (auto it = categories.cbegin(); it != categories.cend(); ++it)
        byName.append({it.key(), it.value()});
    ::FillCategoryNav(paneTree(), position, byName, iconId, CategoryMessage);
    ForgetRemovedItems();
}

const HistoryEntry* CCkCtrlWnd::HistoryTarget() const
{
    CMainFrameBase* frame = GetMainFrame();
    return frame ? frame->GetHistoryTarget() : nullptr;
}

QList<QString> CCkCtrlWnd::GetHistoryTextList() const
{
    const HistoryEntry* target = HistoryTarget();
    return target ? target->strings : QList<QString>();
}

QList<int> CCkCtrlWnd::GetHistoryIntList() const
{
    const HistoryEntry* target = HistoryTarget();
    return target ? target->numbers : QList<int>();
}

QList<QVariant> CCkCtrlWnd::GetHistoryExtraList() const
{
    const HistoryEntry* target = HistoryTarget();
    return target ? target->extras : QList<QVariant>();
}

void CCkCtrlWnd::OnPaneMessage(unsigned message, const QVariant& wParam, const QVariant& lParam)
{
    if (message != CategoryMessage)
        return;
    // The upper 16 bits hold the group and the lower 16 the item: 0x00020003 is item 3 of group 2.
    const int packed = lParam.toInt();
    OnCategoryMessage(wParam.toInt(), packed >> 16, packed & 0xFFFF);
}

void CCkCtrlWnd::OnCategoryMessage(int categoryId, int groupPosition, int itemPosition)
{
    OnCategorySelected(categoryId);
    // Without such a group no item is made current, but the refresh still runs.
    if (PaneItem* group = FindItem(nullptr, groupPosition))
        SetCurrentItemById(group, itemPosition);
    Refresh();
}
