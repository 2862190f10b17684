#pragma once
// "预约记账记录": the entries that one plan (or every plan) has written, one row per voucher:
// date, entry type, description and amount. "查看" opens the chosen entry view-only.
#include "controls/dialogs/OwnDialog.h"

#include <QFont>

#include <functional>

class CButtonST;
class CListWnd;

class CChargeupPlanResult : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    enum Id { ViewId = 100, ListId = 2001 };
    // Opens an entry view-only (the entry dialog unless a test sets another).
    using EntryViewer = std::function<void(QWidget* parent, int voucherNo)>;

    CChargeupPlanResult(int planId, QWidget* parent = nullptr);

    // The ledger view whose entry types are listed (with their related types).
    void SetViewCommand(int command) { m_viewCommand = command; }
    // Returns the viewer it replaces.
    static EntryViewer SetEntryViewer(EntryViewer viewer);

    CListWnd* List() const { return m_list; }
    void LoadRows();
    // Opens the selected row's entry; refuses with message 565 when none is selected.
    void ViewSelected();

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();

    int m_planId;
    int m_viewCommand = 0;
    CListWnd* m_list;
    CButtonST* m_view;
    CButtonST* m_ok;
    QFont m_font; // the list keeps a pointer to it
};
