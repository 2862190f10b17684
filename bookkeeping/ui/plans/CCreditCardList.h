#pragma once
// Every credit card with new, change and delete.
#include "ToolbarListDialog.h"

#include "bookkeeping/CreditCardRecord.h"

class CCreditCardList : public ToolbarListDialog
{
    Q_OBJECT
public:
    explicit CCreditCardList(QWidget* parent = nullptr);

    void OnAdd() override;
    // Changes the card of a row.
    void EditRow(int row) override;
    // Deletes the checked cards, the last first; a card still in use stops the deletion.
    void DeleteRows() override;

protected:
    void OnInitDialog() override;

private:
    void loadRows();
    void writeRow(int row, const QString& name, const CreditCardRecord& card);
};
