#pragma once
// A book with the items that plans use and helpers to store plans and read what runs booked.
#include "BookDatabase.h"

#include "bookkeeping/ChargeupPlan.h"
#include "support/TestFolders.h"

#include <QDateTime>

class PlanBookTest : public BookDatabaseTest
{
protected:
    static constexpr int kUser = 2;

    void SetUp() override;

    struct PlanSpec
    {
        int year = 0, month = 0, day = 0, week = 0;
        int chargeupType = 0;
        CDateTime last = CDateTime::Invalid();
        int inputType = 3;
        QString content = QStringLiteral("<Y><M>房租");
        QString item1 = QStringLiteral("20101"), item2 = QStringLiteral("301"), item3;
        double amount1 = 100.0, amount2 = 0.0;
        int state = 0;
        int person = kUser;
        int depositCode = 0;
    };
    // Stores the plan as the plan dialog does; its PlanID.
    int addPlan(const PlanSpec& spec);
    CDateTime lastChargeup(int planId);
    // "date content" of every voucher of the plan, in number order.
    QStringList vouchersOf(int planId);
    // "line item cash side content" of one voucher.
    QStringList linesOf(int voucherNo);
    // The column "n" of the first row; -1 without one.
    int count(const QString& sql);
    void setNow(const QDateTime& now) { clock.set(now); }

    FixedClock clock{QDateTime(QDate(2012, 5, 20), QTime(8, 0))};
};
