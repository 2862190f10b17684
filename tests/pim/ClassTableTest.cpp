// The category tables: list, add, rename and look-up by a table's name.
#include "pim/CClassTable.h"
#include "pim/PersonCategories.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// Fixture with the memo categories as the usual table under test. The tests compare what
// CClassTable returns with the rows themselves, which count() reads without going through that
// class.
class ClassTableTest : public DatabaseTest
{
protected:
    CClassTable memos{QStringLiteral("NoteBook_Class")};
    // The table name is joined into the statement because SQL cannot bind one, so pass only fixed
    // names.
    int count(const QString& table) const
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table);
        return int(rs.GetLong("N"));
    }
};

TEST_F(ClassTableTest, LoadsInKeyOrderAndAddsAndRenames)
{
    const QList<ClassEntry> before = memos.Load();
    ASSERT_EQ(before.size(), 7);
    EXPECT_EQ(before.first().Class, QStringLiteral("生活"));
    const int key = memos.Add(QStringLiteral("旅行"));
    // The key Add() returns is the newest one as long as nothing else inserts; a later test covers
    // the case where something does.
    EXPECT_EQ(key, memos.GetLastClassID());
    EXPECT_EQ(memos.GetName(key), QStringLiteral("旅行"));
    EXPECT_TRUE(memos.Rename(key, QStringLiteral("出游")));
    EXPECT_EQ(memos.GetName(key), QStringLiteral("出游"));
    EXPECT_EQ(memos.Load().last(), (ClassEntry{key, QStringLiteral("出游")}));
}

TEST_F(ClassTableTest, RefusesNamesThatAreEmptyOrTooLongWithoutTouchingTheTable)
{
    const int rows = count(QStringLiteral("NoteBook_Class"));
    EXPECT_EQ(memos.Add(QString()), -1);
    // The limit counts characters, not bytes: 21 are refused and 20 are stored, though each takes
    // three bytes in UTF-8.
    EXPECT_EQ(memos.Add(QString(21, QChar(0x5b57))), -1);
    EXPECT_EQ(count(QStringLiteral("NoteBook_Class")), rows);
    EXPECT_GT(memos.Add(QString(20, QChar(0x5b57))), 0);
}

TEST_F(ClassTableTest, AddReadsBackTheKeyOfItsOwnName)
{
    // A newer row of another name must not be taken for the one just added.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER Later AFTER INSERT ON NoteBook_Class WHEN NEW.Class = '甲' "
                                          "BEGIN INSERT INTO NoteBook_Class (Class) VALUES ('乙'); END")));
    // The trigger adds 乙 right after 甲, so the highest key belongs to 乙. Add() has to return the
    // key of 甲, and therefore cannot simply take the last one.
    const int key = memos.Add(QStringLiteral("甲"));
    EXPECT_EQ(memos.GetName(key), QStringLiteral("甲"));
    EXPECT_NE(memos.GetLastClassID(), key);
}

TEST_F(ClassTableTest, EmptyTableAndUnknownKeys)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM NoteBook_Class")));
    // With no rows there is no last key and -1 stands for it; an unknown key gives an empty name
    // rather than an error.
    EXPECT_EQ(memos.GetLastClassID(), -1);
    EXPECT_TRUE(memos.GetName(12345).isEmpty());
    EXPECT_TRUE(memos.Load().isEmpty());
}

TEST_F(ClassTableTest, ATableOutsideTheListRunsNothing)
{
    // This name is not in TableNames() and carries a second statement. Add() and Load() must give
    // up before any SQL is run.
    CClassTable other(QStringLiteral("Person; DROP TABLE Address"));
    PlainMessageRecorder quiet;
    EXPECT_EQ(other.Add(QStringLiteral("x")), -1);
    EXPECT_TRUE(other.Load().isEmpty());
    CDBPack rs;
    // Opening succeeds only if the Address table still exists.
    EXPECT_TRUE(rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Address")));
}

TEST_F(ClassTableTest, EveryKindOfCategoryTableWorks)
{
    // Goes through the class's own list, so a table added there is covered without changing this
    // test.
    for (const QString& table : CClassTable::TableNames()) {
        CClassTable t(table);
        const int key = t.Add(QStringLiteral("新类别"));
        EXPECT_GT(key, 0) << table.toStdString();
        EXPECT_EQ(t.GetName(key), QStringLiteral("新类别"));
    }
}

TEST_F(ClassTableTest, PersonCategoryInUseIsNotDeleted)
{
    // One person in category 2 is enough to block its deletion. Category 3 has nobody and can go.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Address (Person_No, ClassID, Name) VALUES (1, 2, '某人')")));
    const QString used = PersonCategories::Table().GetName(2);
    EXPECT_EQ(PersonCategories::CountPersons(used), 1);
    EXPECT_EQ(PersonCategories::Delete(used), PersonCategories::DeleteResult::InUse);
    // The refusal is more than a return value: the category can still be found under its old key.
    // After a real deletion Find() gives -1.
    EXPECT_EQ(PersonCategories::Find(used), 2);
    const QString unused = PersonCategories::Table().GetName(3);
    EXPECT_EQ(PersonCategories::Delete(unused), PersonCategories::DeleteResult::Deleted);
    EXPECT_EQ(PersonCategories::Find(unused), -1);
}
} // namespace
