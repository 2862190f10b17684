#pragma once
// The columns of each ledger view: captions, widths and alignment, as the list creates them and
// as printing and export take them.
#include "foundation/text/CellKind.h"

#include <QList>
#include <QString>

struct LedgerColumn
{
    QString caption;
    int width = 0;
    bool rightAligned = false;
    CellKind kind; // what its cells hold
};

// The view's columns; a search result drops the balance column (the deposit view its interest).
QList<LedgerColumn> GetLedgerColumns(int view, bool search);
// Printed columns: all but the last two (creator and auditor).
QList<LedgerColumn> GetLedgerPrintColumns(int view, bool search);
// The table id under which the view's column layout is stored ("User%d\T%03d").
int GetLedgerTableId(int view);
