#pragma once
// A fresh user database with an empty chart of accounts, open for the test's lifetime; every
// plain message it shows fails the test unless the test clears it.
#include "bookkeeping/VoucherStore.h"
#include "foundation/db/PlainMessage.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <map>

class BookDatabaseTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement of the test's own; fails the test when it does not run.
    void exec(const QString& sql);
    void addItem(const QString& code, const QString& name, int type);
    // Income 10101-10103 and expense 20101-20102 under two parents, and one leaf of each
    // other type (301 cash ... 306 card), named "科目" and the code; returns each code's type.
    std::map<QString, int> addItemOfEveryType();
    // A voucher of two lines on two items, with `content` on both lines.
    int addVoucher(const CDateTime& date, int inputType, const QString& content, const QString& debitItem,
                   const QString& creditItem, double cash, int replacing = 0);
    // An entry of any type as the entry dialog stores it (two or three lines), on items of the
    // chart; returns its number.
    int addEntry(const CDateTime& date, int inputType, const QString& content, const QStringList& items,
                 double amount1, double amount2 = 0.0, int depositCode = 0);
    // "number date content" of every voucher with its line count, in number order.
    QStringList book();

    PlainMessageRecorder messages;
};
