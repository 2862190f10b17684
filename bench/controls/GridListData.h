#pragma once
// Made-up ledger rows for the grid list benchmarks: a date, a voucher number, two account
// names, an amount, a balance, a person and a note (distinct); the same rows on every run.
#include <QString>
#include <array>

struct LedgerRow
{
    std::array<QString, 8> cells;
    int key;
};

inline constexpr int LedgerColumns = 8;
inline constexpr int LedgerAmountColumn = 4;
inline constexpr int LedgerNameColumn = 2;    // 12 account names
inline constexpr int LedgerNoteColumn = 7;    // a text of its own in every row

LedgerRow MakeLedgerRow(int index);
