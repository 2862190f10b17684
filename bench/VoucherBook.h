#pragma once
// The generated book of 200 000 vouchers over the 20 years 2005-2024 (833 or 834 a month) that
// the bookkeeping benchmarks read.

// Headers and lines made by the database itself: voucher i lies in month i % 240 from January
// 2005, days spread over the month in number order; two in five are income (salary, bonus),
// the rest expenses (meals, transport ...), paid in or out in cash or from the bank.
inline const char* const kGenerateVoucherBook = R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999),
v(i, month, seq, per) AS (
  SELECT i, i % 240, i / 240 + 1, CASE WHEN i % 240 < 200000 % 240 THEN 200000 / 240 + 1 ELSE 200000 / 240 END FROM n)
INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No)
SELECT ((2005 + month / 12) * 100 + month % 12 + 1) * 1000 + seq,
       printf('%04d-%02d-%02d', 2005 + month / 12, month % 12 + 1, 1 + (seq - 1) * 28 / per),
       CASE WHEN i % 5 < 2 THEN 2 ELSE 3 END, 1
FROM v;
INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, Cash, IsDebit)
SELECT Voucher_No, 0, '生成',
       CASE WHEN Input_Type = 2 THEN (CASE WHEN Voucher_No % 2 = 0 THEN '501' ELSE '50502' END)
            ELSE '5040' || (1 + Voucher_No % 5) END,
       10 + (Voucher_No % 997) * 0.37, CASE WHEN Input_Type = 2 THEN 0 ELSE 1 END
FROM Voucher;
INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, Cash, IsDebit)
SELECT Voucher_No, 1, '生成', CASE WHEN Voucher_No % 3 = 0 THEN '10201' ELSE '101' END,
       10 + (Voucher_No % 997) * 0.37, CASE WHEN Input_Type = 2 THEN 1 ELSE 0 END
FROM Voucher;
COMMIT;
)";

#include <QByteArray>
#include <cstdlib>
#include <cstring>

// A generated book of the same make with `vouchers` vouchers at the same density (about 833 a
// month), ending in December 2024: more vouchers add earlier years (50 000: 2020-2024, 400 000:
// 1985-2024).
inline QByteArray VoucherBookSql(int vouchers)
{
    const int months = vouchers * 12 / 10000;
    const int firstYear = 2025 - months / 12;
    QByteArray sql(kGenerateVoucherBook);
    sql.replace("i < 199999", "i < " + QByteArray::number(vouchers - 1));
    sql.replace("200000", QByteArray::number(vouchers));
    sql.replace("240", QByteArray::number(months));
    sql.replace("2005", QByteArray::number(firstYear));
    return sql;
}

// Takes "--vouchers=N" (the book's size) and the flag `flag` (when given) out of the arguments
// before the benchmark library reads them; 200 000 without it.
inline int TakeBookArguments(int& argc, char** argv, const char* flag = nullptr, bool* flagGiven = nullptr)
{
    int vouchers = 200000;
    for (int i = 1; i < argc;) {
        const bool count = std::strncmp(argv[i], "--vouchers=", 11) == 0;
        const bool named = flag && std::strcmp(argv[i], flag) == 0;
        if (!count && !named) {
            ++i;
            continue;
        }
        if (count)
            vouchers = std::atoi(argv[i] + 11);
        if (named && flagGiven)
            *flagGiven = true;
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
    }
    return vouchers;
}
