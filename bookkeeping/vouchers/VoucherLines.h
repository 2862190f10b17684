#pragma once
// How the values of an entry become the two or three lines of a voucher.
#include <QList>
#include <QString>

struct VoucherLine
{
    int index = 0;
    QString content;
    QString itemNo;
    double cash = 0.0;
    bool isDebit = false;

    bool operator==(const VoucherLine&) const = default;
};

// What the entry dialog collects for one voucher.
struct EntryValues
{
    int inputType = 0;
    QString content;
    // Items of lines 0, 1 and 2 and their item types (line 2 only for three-line types).
    QString itemNo[3];
    int itemType[3] = {0, 0, 0};
    double amount1 = 0.0;
    double amount2 = 0.0;
};

// An amount rounded to whole cents, as every amount is once where it is typed or computed, so
// that lines derived from it balance to the cent.
double RoundToCents(double value);

// The lines in order 0, 1, 2 (the entry type taken as stored, so 11 books as 3).
QList<VoucherLine> BuildVoucherLines(const EntryValues& entry);
// Characters of the description kept before the suffix of line 2.
inline constexpr int ThirdLineContentLength = 44;
