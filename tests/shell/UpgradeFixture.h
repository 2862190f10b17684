#pragma once
// Fixture databases for the upgrade: the shipped schema with an older version row and
// entries and plans as older releases stored them.
#include "shell/UpgradeHost.h"
#include "support/TestDatabase.h"

#include <QString>
#include <functional>

// Answers the upgrade's questions from the test.
struct ScriptedUpgradeHost : UpgradeHost
{
    QString interestItem = QStringLiteral("501");
    int asked = 0;
    bool askedForSample = false;
    int reviewed = 0;
    int itemsChanged = 0;
    int toldLeft = -1;
    std::function<void()> onReview;

    QString AskDepositInterestItem(bool sampleDatabase) override
    {
        ++asked;
        askedForSample = sampleDatabase;
        return interestItem;
    }
    void ReviewCreditCardItems() override
    {
        ++reviewed;
        if (onReview)
            onReview();
    }
    void ItemsChanged() override { ++itemsChanged; }
    void TellLeftEntries(int count) override { toldLeft = count; }
};

class UpgradeTest : public DatabaseTest
{
protected:
    ScriptedUpgradeHost host;

    // The version row as a release in hundredths.
    static void setVersion(int hundredths);
    static int storedVersion();
    // A voucher (or with plan a plan) with its lines: {item, cash, content} each.
    struct Line
    {
        QString item;
        double cash;
        QString content = QStringLiteral("摘要");
    };
    static void addVoucher(int number, int inputType, const QList<Line>& lines, const QString& day = QString());
    static void addPlan(int planId, int inputType, const QList<Line>& lines);
    static int inputTypeOf(int voucher, bool plan = false);
    // "item|cash|content|debit" of line 2, empty when there is none.
    static QString thirdLine(int key, bool plan = false);
    // Every row of the tables that the upgrade may change, as text.
    static QString contents();
};
