/*
 * Prepares the book the bookkeeping tests work on and gives them short ways to fill it and read it
 * back. Items go in by plain SQL, while both voucher helpers build a header and lines and pass
 * them to SaveVoucher, so the program's own saving code runs. Items must be added before the
 * entries that use them, because addEntry looks their types up. The item cache outlives a single
 * test, so it is cleared on the way in and on the way out.
 */
#include "BookDatabase.h"

#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherLines.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqliteApi.h"


void BookDatabaseTest::SetUp()
{
    DatabaseTest::SetUp();
    // Comes after the base set-up because exec needs an open handle. Turning synchronous off gives
    // up durability after a crash, which a throwaway database does not need.
    exec(QStringLiteral("DELETE FROM Item; PRAGMA synchronous = OFF;"));
    ClearItemCache();
}

void BookDatabaseTest::TearDown()
{
    ClearItemCache();
    DatabaseTest::TearDown();
    // Checked after the base tear-down, so a message shown while the database closes fails the
    // test as well.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

void BookDatabaseTest::exec(const QString& sql)
{
    sqlite3* db = GetDatabaseHandle();
    ASSERT_NE(db, nullptr);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases the buffer; on success the pointer stays
    // null, which sqlite3_free accepts.
    const QString text = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    ASSERT_EQ(rc, SQLITE_OK) << text.toStdString();
}

void BookDatabaseTest::addItem(const QString& code, const QString& name, int type)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES (%s, %s, %d)"),
                           {SqlArg::Text(code), SqlArg::Text(name), SqlArg::Int(type)}));
    InvalidateItemCache();
}

std::map<QString, int> BookDatabaseTest::addItemOfEveryType()
{
    // Type 0 marks the parents, and a leaf's code begins with its parent's: 10101 belongs under
    // 101.
    const std::pair<const char*, int> items[] = {
        {"101", 0}, {"10101", 1}, {"10102", 1}, {"10103", 1}, {"201", 0}, {"20101", 2}, {"20102", 2},
        {"301", 3}, {"302", 4},   {"303", 5},   {"304", 6},   {"305", 7}, {"306", 8}};
    std::map<QString, int> types;
    for (const auto& [code, type] : items) {
        addItem(QString::fromLatin1(code), QStringLiteral("科目") + QString::fromLatin1(code), type);
        types[QString::fromLatin1(code)] = type;
    }
    return types;
}

int BookDatabaseTest::addVoucher(const CDateTime& date, int inputType, const QString& content,
                                 const QString& debitItem, const QString& creditItem, double cash, int replacing)
{
    VoucherHeader header;
    header.Input_Time = date;
    header.Input_Type = inputType;
    header.Person_No = 1;
    const QList<VoucherLine> lines = {{0, content, debitItem, cash, true}, {1, content, creditItem, cash, false}};
    QString refusal;
    const int number = SaveVoucher(header, lines, replacing, &refusal);
    // EXPECT, because gtest's ASSERT macros return without a value and do not compile in a
    // function returning int.
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    return number;
}

int BookDatabaseTest::addEntry(const CDateTime& date, int inputType, const QString& content, const QStringList& items,
                               double amount1, double amount2, int depositCode)
{
    EntryValues entry;
    entry.inputType = inputType;
    entry.content = content;
    entry.amount1 = amount1;
    entry.amount2 = amount2;
    // Takes at most three items; unused slots keep the defaults of EntryValues.
    for (int i = 0; i < items.size() && i < 3; ++i) {
        entry.itemNo[i] = items[i];
        entry.itemType[i] = GetItemType(items[i]);
    }
    VoucherHeader header;
    header.Input_Time = date;
    header.Input_Type = StoredEntryType(inputType);
    header.Person_No = 1;
    header.DepositCode = depositCode;
    QString refusal;
    const int number = SaveVoucher(header, BuildVoucherLines(entry), 0, &refusal);
    EXPECT_NE(number, 0) << refusal.toStdString();
    return number;
}

QStringList BookDatabaseTest::book()
{
    QStringList rows;
    CDBPack rs;
    // Counting in a subquery keeps a voucher without lines in the result, with a count of 0, where
    // an inner join would drop it.
    rs.Open(QStringLiteral("SELECT A.Voucher_No, A.Input_Time, (SELECT COUNT(*) FROM Detail_Voucher B WHERE "
                           "B.Voucher_No = A.Voucher_No) AS Lines, (SELECT MIN(Content) FROM Detail_Voucher B "
                           "WHERE B.Voucher_No = A.Voucher_No) AS Content FROM Voucher A ORDER BY A.Voucher_No"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        rows.append(QStringLiteral("%1 %2 %3/%4")
                        .arg(rs.GetLong("Voucher_No"))
                        .arg(rs.GetDate("Input_Time").ToIsoDate(), rs.GetString("Content"))
                        .arg(rs.GetLong("Lines")));
    }
    return rows;
}
