/*
 * Writes and reads the database rows that the upgrade tests start from and check. The writers go
 * through ExecuteSql with typed arguments and most readers through CDBPack, while the full dump
 * uses the raw SQLite handle. All of them work on the database that is open at the time, so one
 * has to be open first.
 */
#include "UpgradeFixture.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "shell/DatabaseUpgrade.h"

// The header looks at this macro while it is being included, so the definition has to stand above
// the include.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

// ASSERT_TRUE works only in functions returning void, and a failure leaves just this helper: the
// calling test runs on, though marked as failed.
void UpgradeTest::setVersion(int hundredths)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE DB_Version SET Ver_DB = %d"),
                           {SqlArg::Int(DatabaseUpgrade::EncodeHundredths(hundredths))}));
}

int UpgradeTest::storedVersion()
{
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT Ver_DB FROM DB_Version"));
    const long stored = rs.GetLong("Ver_DB");
    // The upper 16 bits hold the whole release and the lower 16 the hundredths. A stored 196620 is
    // 3 * 65536 + 12 and gives 3 * 100 + 12 = 312.
    return int(stored >> 16) * 100 + int(stored & 0xFFFF);
}

void UpgradeTest::addVoucher(int number, int inputType, const QList<Line>& lines, const QString& day)
{
    // Tests that don't care about the date get one fixed day, so their rows are the same on every
    // run.
    const QString date = day.isEmpty() ? QStringLiteral("2006-05-10") : day;
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No) "
                                          "VALUES (%d, %s, %d, 1)"),
                           {SqlArg::Int(number), SqlArg::Text(date), SqlArg::Int(inputType)}));
    for (int i = 0; i < lines.size(); ++i) {
        // Lines are numbered from 0, and only the first is marked as debit.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, "
                                              "Cash, IsDebit) VALUES (%d, %d, %s, %s, %.2f, %d)"),
                               {SqlArg::Int(number), SqlArg::Int(i), SqlArg::Text(lines[i].content),
                                SqlArg::Text(lines[i].item), SqlArg::Amount(lines[i].cash), SqlArg::Flag(i == 0)}));
    }
}

// Stores lines just as addVoucher does, but a plan row has no date.
void UpgradeTest::addPlan(int planId, int inputType, const QList<Line>& lines)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Chargeup_Plan (PlanID, Input_Type, Person_No) VALUES (%d, %d, 1)"),
                           {SqlArg::Int(planId), SqlArg::Int(inputType)}));
    for (int i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Detail_Plan (PlanID, Line_No, Content, Item_No, Cash, "
                                              "IsDebit) VALUES (%d, %d, %s, %s, %.2f, %d)"),
                               {SqlArg::Int(planId), SqlArg::Int(i), SqlArg::Text(lines[i].content),
                                SqlArg::Text(lines[i].item), SqlArg::Amount(lines[i].cash), SqlArg::Flag(i == 0)}));
    }
}

int UpgradeTest::inputTypeOf(int key, bool plan)
{
    CDBPack rs;
    rs.Open(plan ? QStringLiteral("SELECT Input_Type FROM Chargeup_Plan WHERE PlanID = %d")
                 : QStringLiteral("SELECT Input_Type FROM Voucher WHERE Voucher_No = %d"),
            {SqlArg::Int(key)});
    // -1 tells a missing voucher or plan from one with a stored type.
    return rs.IsEOF() ? -1 : rs.GetShort("Input_Type");
}

QString UpgradeTest::thirdLine(int key, bool plan)
{
    CDBPack rs;
    rs.Open(plan ? QStringLiteral("SELECT * FROM Detail_Plan WHERE PlanID = %d AND Line_No = 2")
                 : QStringLiteral("SELECT * FROM Detail_Voucher WHERE Voucher_No = %d AND Line_No = 2"),
            {SqlArg::Int(key)});
    if (rs.IsEOF())
        return {};
    return QStringLiteral("%1|%2|%3|%4")
        .arg(rs.GetString("Item_No"))
        .arg(rs.GetDouble("Cash"))
        .arg(rs.GetString("Content"))
        .arg(rs.GetBool("IsDebit") ? 1 : 0);
}

QString UpgradeTest::contents()
{
    QString all;
    sqlite3* db = GetDatabaseHandle();
    for (const char* table : {"DB_Version", "Voucher", "Detail_Voucher", "Chargeup_Plan", "Detail_Plan",
                              "NoteBook_Class", "Event", "NoteBook", "Item"}) {
        all += QLatin1String(table) + QLatin1Char('\n');
        sqlite3_stmt* stmt = nullptr;
        // Sorting by the first two columns gives the rows a steady order, so that two dumps can be
        // compared as plain text.
        const QByteArray sql = QByteArray("SELECT * FROM ") + table + " ORDER BY 1, 2";
        // A table that can't be queried leaves a marker line under its name and the dump goes on.
        // A failed prepare sets stmt to null, so skipping the finalize leaks nothing.
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            all += QStringLiteral("(unreadable)\n");
            continue;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                // SQLite returns a null pointer for a NULL column, which is written out as a word.
                // The text belongs to the statement and lasts only until the next step, so it is
                // copied into the string at once.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                all += QString::fromUtf8(text ? text : "NULL") + QLatin1Char('|');
            }
            all += QLatin1Char('\n');
        }
        // Each statement is released before the next table, since an unfinished one could hold a
        // lock or keep the database from closing.
        sqlite3_finalize(stmt);
    }
    return all;
}
