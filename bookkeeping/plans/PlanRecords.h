#pragma once
// The entries that plans have written, as the plan list's records window lists them.
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>

struct PlanRecordRow
{
    int voucherNo = 0;
    CDateTime date;
    int inputType = 0;
    QString content; // of line 0
    double cash = 0.0; // of line 0
};

// One row per voucher written by the plan (`planId` 0: by any plan) whose entry type belongs
// to the ledger view `viewCommand` or a type related to it, in number order.
QList<PlanRecordRow> LoadPlanRecords(int planId, int viewCommand);
