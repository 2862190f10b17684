#pragma once
// The period a ledger view loads: this month, the last three months, this year up to this month,
// or months the user chose; kept in voucher numbers of the first and last month.
#include <QString>

class LedgerRange
{
public:
    enum Kind { ThisMonth = 1, LastThreeMonths = 2, ThisYear = 3, Chosen = 4 };

    // This month of `today` (yyyymm).
    explicit LedgerRange(int todayMonth);

    // Kinds 1 to 3 from the month of today; other kinds change nothing and give false.
    bool setKind(int kind, int todayMonth);
    // The user's months (yyyymm); false, unchanged, when the first lies after the last.
    bool setChosen(int firstMonth, int lastMonth);
    // Widens the range to the month of a voucher number outside it and takes the kind that the
    // new months match for today; false, unchanged, when the number lies inside.
    bool widenTo(int number, int todayMonth);

    int kind() const { return m_kind; }
    int start() const { return m_start; }
    int end() const { return m_end; }
    int firstMonth() const;
    int lastMonth() const;
    // "2024年11月 - 2025年2月"
    QString caption() const;

private:
    void setMonths(int firstMonth, int lastMonth);

    int m_kind = ThisMonth;
    int m_start = 0;
    int m_end = 0;
};

// Checks of the range dialog: years between 1900 and 2100.
inline constexpr int ScopeFirstYear = 1900;
inline constexpr int ScopeLastYear = 2100;
bool IsScopeYear(int year);
