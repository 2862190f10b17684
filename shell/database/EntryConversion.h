#pragma once
// The rewriting of entries and scheduled plans that some releases' upgrades need: the old
// fund transfers become deposits, withdrawals, cash and bank transfers; sales of investments
// get their income line; credit-card repayments get their interest line. Each conversion
// runs inside the upgrade's transaction and fails at the first statement that fails.
//
// A record's lines are read together and picked by line number. A line 2 is added only to
// a record that has none, so a conversion run twice changes nothing the second time.
// Records whose items have no type are left as they are and counted.
#include "foundation/db/Database.h"
#include "shell/StoredItems.h"

#include <QList>
#include <QString>

class EntryConversion
{
public:
    struct Line
    {
        int number = 0;
        QString content;
        QString itemNo;
        double cash = 0.0;
    };
    struct Record
    {
        qint64 key = 0; // voucher number or plan id
        bool plan = false;
        QList<Line> lines;
        const Line* line(int number) const;
    };

    // Works with the item types as stored now.
    explicit EntryConversion(const StoredItems& items) : m_items(items) {}

    // Entries (and, with plans, the scheduled plans) of one entry type; false when unreadable.
    static bool ReadRecords(int inputType, bool withPlans, QList<Record>* records,
                            SqlErrors errors = SqlErrors::Report);

    // The new entry type of a fund transfer by the types of its two items; 0 for none.
    static int TransferTypeOf(int firstItemType, int secondItemType);

    // Type 4 into 40 to 43; a withdrawal (41) gets an interest line on the item given.
    bool ConvertTransferEntries(const QString& interestItem);
    // Type 10 with two equal amounts gets its third line on the first income item's chain.
    bool ConvertInputType10();
    // Type 8 on a credit-card item becomes 13 with an interest line on "50399".
    bool ConvertCreditCardEntries();

    // Records left because an item has no type (or no item could be found for the new line).
    int Left() const { return m_left; }

private:
    bool setType(const Record& record, int inputType) const;
    // Adds line 2 unless the record has one.
    bool addThirdLine(const Record& record, const QString& content, const QString& itemNo, bool debit) const;

    const StoredItems& m_items;
    int m_left = 0;
};
