#pragma once
// The income and expense lines booked on one day, with their total: what the day records of
// the statistics show.
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

struct DailyRecordRow
{
    QString key; // the voucher number; empty for the total row
    QStringList cells;
    bool total = false;
};

class DailyRecordModel
{
public:
    enum Kind { Income = 0, Expense = 1, Both = 2 };

    explicit DailyRecordModel(int kind);

    // Rebuilds the rows of the day: one per line on an item of the kind's types (opening
    // balances and zero amounts left out), then the total row. A day without vouchers has no
    // rows at all.
    void load(const CDateTime& day);

    const QList<DailyRecordRow>& rows() const { return m_rows; }
    int kind() const { return m_kind; }
    // 4 columns (date, description, category, amount), 5 for both kinds (income, expense).
    int columnCount() const { return m_kind == Both ? 5 : 4; }

private:
    int m_kind;
    QList<DailyRecordRow> m_rows;
};
