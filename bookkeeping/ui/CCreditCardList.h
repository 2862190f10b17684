/*
 * Fills in the hooks of ToolbarListDialog for credit cards; a double-clicked row goes straight to
 * EditCard, without passing through OnCommand and its ids 701 to 703.
 */
#pragma once
// Every credit card with new, change and delete.
#include "ToolbarListDialog.h"

#include "bookkeeping/CreditCardRecord.h"

class CCreditCardList : public ToolbarListDialog
{
    Q_OBJECT
public:
    enum Command { Add = 701, Change = 702, Delete = 703 };

    explicit CCreditCardList(QWidget* parent = nullptr);

    bool OnCommand(int command) override;
    void OnAdd();
    void EditCard(int row);
    void DeleteCards();

protected:
    void OnInitDialog() override;
    void OnRowActivated(int row) override { EditCard(row); }

private:
    void loadRows();
    void writeRow(int row, const QString& name, const CreditCardRecord& card);
};
