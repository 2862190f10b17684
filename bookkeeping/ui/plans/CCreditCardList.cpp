/*
 * Fills a list with the credit card items of the book and lets the user add, change and delete
 * them. Rows come from the item list joined with the stored card records by item code, and that
 * code stays with the row as its data. Adding and changing open CCreditCardInput with a store
 * callback; after OK the one row is written from the dialog's values, without reading the list
 * again. Deletion goes row by row through CreditCardStore.
 */
#include "CCreditCardList.h"

#include "CCreditCardInput.h"

#include "bookkeeping/CreditCardStore.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "foundation/text/StringTable.h"

namespace {
enum : int { SaveFailedText = 45602 };
}

CCreditCardList::CCreditCardList(QWidget* parent)
    : ToolbarListDialog(QStringLiteral("676"), QStringLiteral("信用卡列表"), QSize(600, 450), parent)
{
    AddEditButtons();
    // Added last, so that it stands behind the edit buttons and their separator.
    AddButton(QStringLiteral("关闭"), CloseCommand);

    CListWnd* list = List();
    list->SetColumnCount(5, true, true);
    list->SetColumn(0, 120, QStringLiteral("信用卡"));
    list->SetColumn(1, 80, QStringLiteral("账单日期"));
    list->SetColumn(2, 150, QStringLiteral("还款日期"));
    list->SetColumn(3, 80, QStringLiteral("记账方式"));
    list->SetColumn(4, 80, QStringLiteral("扣款科目"));
}

void CCreditCardList::OnInitDialog()
{
    ToolbarListDialog::OnInitDialog();
    loadRows();
}

void CCreditCardList::loadRows()
{
    CListWnd* list = List();
    list->DeleteAllItems();
    const QList<CreditCardRecord> cards = GetCreditCards();
    QList<ItemEntry> items;
    GetItemList(items);
    // A new book's card group is no card, though it has none below it yet.
    const QString emptyGroup = EmptyCardGroup();
    for (const ItemEntry& item : items) {
        if (!item.leaf || item.ItemType != ItemType::CreditCard || item.Item_No == emptyGroup)
            continue;
        const int row = list->AddItem();
        // EditRow and DeleteRows find the card through this code, not through the row number.
        list->SetItemData(row, item.Item_No);
        // The name is set before the search, so an item without a card record still gets a row,
        // with the other columns empty.
        list->SetItemText(row, 0, item.Item_Name);
        for (const CreditCardRecord& card : cards) {
            if (card.Item_No == item.Item_No) {
                writeRow(row, item.Item_Name, card);
                break;
            }
        }
    }
    list->Refresh();
}

// Writes the five texts but not the row data; a caller that adds a row must set the code itself,
// as OnAdd does.
void CCreditCardList::writeRow(int row, const QString& name, const CreditCardRecord& card)
{
    CListWnd* list = List();
    list->SetItemText(row, 0, name);
    list->SetItemText(row, 1, GetBillDayText(card.BillDate));
    list->SetItemText(row, 2, GetPayDayText(card));
    list->SetItemText(row, 3, GetPayModeText(card.PayMode));
    list->SetItemText(row, 4, GetItemName(card.PayItem_No));
}

void CCreditCardList::OnAdd()
{
    QString refusal;
    const QString code = NextCardItemCode(&refusal);
    if (code.isEmpty()) {
        OwnMessageBox(refusal, LoadStringText(552), MB_ICONSTOP, this);
        return;
    }
    CCreditCardInput input(false, this);
    input.m_strItemNo = code;
    // The callback holds input by reference, which works because it runs during DoModal, while
    // input still exists.
    input.m_store = [this, &input] {
        if (CreditCardStore::AddCard(input.m_card, input.m_strName, input.m_bTransfer))
            return true;
        OwnMessageBoxId(SaveFailedText, 552, MB_ICONSTOP, &input);
        return false;
    };
    if (input.DoModal() != IDOK)
        return;
    const int row = List()->AddItem();
    List()->SetItemData(row, code);
    writeRow(row, input.m_strName, input.m_card);
    ShowRow(row);
}

void CCreditCardList::EditRow(int row)
{
    CListWnd* list = List();
    if (row < 0 || row >= list->GetItemCount())
        return;
    const QString code = list->GetItemData(row);
    CCreditCardInput input(true, this);
    input.m_strItemNo = code;
    input.m_strName = list->GetItemText(row, 0);
    // The name comes from the row but the record from the store, since the row shows only texts
    // derived from it.
    input.m_card = ReadCreditCard(code);
    input.m_store = [this, &input] {
        if (CreditCardStore::ChangeCard(input.m_card, input.m_strName))
            return true;
        OwnMessageBoxId(SaveFailedText, 552, MB_ICONSTOP, &input);
        return false;
    };
    if (input.DoModal() != IDOK)
        return;
    writeRow(row, input.m_strName, input.m_card);
    ShowRow(row);
}

void CCreditCardList::DeleteRows()
{
    QList<int> rows = CheckedRowsOrRefuse();
    if (rows.isEmpty() || !ConfirmDelete())
        return;
    // Deleting a row moves the ones below it up. With rows 1, 3 and 5 checked the order is 5, 3,
    // 1, so the numbers still to come stay right.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    CListWnd* list = List();
    for (int row : rows) {
        const CardDeleteResult result = CreditCardStore::DeleteCard(list->GetItemData(row));
        if (result == CardDeleteResult::VouchersRemain || result == CardDeleteResult::PlansRemain) {
            OwnMessageBoxId(result == CardDeleteResult::VouchersRemain ? 582 : 160, 0, MB_ICONINFORMATION, this);
            // Cards deleted before the refusal stay deleted; the remaining checked ones are left
            // alone.
            break;
        }
        if (result != CardDeleteResult::Deleted)
            break; // the database message was shown; the card stays listed
        list->DeleteItem(row);
    }
    list->Refresh();
}
