/*
 * Runs the range and item dialogs modally without a user. A scripted step is queued first; it runs
 * once DoModal has opened the dialog, fills the fields and accepts, while a second script answers
 * message boxes and records their texts. The tests then compare the result code, the dialog's
 * public members and the recorded texts.
 */
#include "BookDatabase.h"

#include "bookkeeping/ui/CSelectInitRichItem.h"
#include "bookkeeping/ui/CSelectItemWnd.h"
#include "bookkeeping/ui/CSelectScope.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "support/Screenshot.h"

#include <QLineEdit>

namespace {

class LedgerDialogsTest : public BookDatabaseTest
{
};

struct ScopeRun
{
    int code = 0;
    CDateTime from;
    CDateTime to;
    QStringList messages;
};

// Opens one range dialog, applies the edit and accepts it. The result is copied into a plain
// struct, so the checks can run after the dialog and both scripts are gone.
ScopeRun runScope(int mode, const CDateTime& from, const CDateTime& to, const std::function<void(CSelectScope&)>& edit,
                  const char* screenshot = nullptr)
{
    // Both scripts must exist before DoModal, which does not return until the dialog has closed.
    DialogScript script;
    MessageBoxScript boxes;
    boxes.answer(IDOK);
    script.next([&](COwnDialog& dialog) {
        auto& scope = static_cast<CSelectScope&>(dialog);
        edit(scope);
        if (screenshot)
            saveScreenshot(&scope, QString::fromLatin1(screenshot));
        scope.accept();
    });
    CSelectScope scope(true, mode);
    // The two dates are input and output: they preset the fields here and are read back after
    // DoModal.
    scope.m_fromDate = from;
    scope.m_toDate = to;
    ScopeRun run;
    run.code = scope.DoModal();
    run.from = scope.m_fromDate;
    run.to = scope.m_toDate;
    for (const ShownMessageBox& box : boxes.shown())
        run.messages.append(box.text);
    return run;
}

TEST_F(LedgerDialogsTest, MonthScopeRefusesAFirstMonthAfterTheLastAndAcceptsEqualMonths)
{
    const ScopeRun reversed = runScope(CSelectScope::Months, CDateTime(2024, 5, 1), CDateTime(2024, 3, 1),
                                       [](CSelectScope&) {}, "select-scope-months");
    EXPECT_NE(reversed.code, IDOK);
    EXPECT_EQ(reversed.messages, QStringList{"起始月份不能晚于终止月份，请重新输入！"});

    const ScopeRun equal = runScope(CSelectScope::Months, CDateTime(2024, 5, 1), CDateTime(2024, 5, 1), [](CSelectScope&) {});
    EXPECT_EQ(equal.code, IDOK);
    EXPECT_TRUE(equal.messages.isEmpty());
    // Joins year and month into one number, 2024 * 100 + 5 = 202405, so the day is left out of the
    // comparison.
    EXPECT_EQ(equal.from.GetYear() * 100 + equal.from.GetMonth(), 202405);
    EXPECT_EQ(equal.to.GetYear() * 100 + equal.to.GetMonth(), 202405);
}

TEST_F(LedgerDialogsTest, YearScopeChecksTheYearsRange)
{
    // Returns the edit step for one pair of years. It keeps only the pointers, which stay valid
    // because string literals live as long as the program.
    const auto years = [](const char* from, const char* to) {
        return [from, to](CSelectScope& scope) {
            EXPECT_TRUE(scope.FromYearEdit()->isVisible());
            EXPECT_FALSE(scope.FromField()->isVisible());
            scope.FromYearEdit()->setText(QString::fromLatin1(from));
            scope.ToYearEdit()->setText(QString::fromLatin1(to));
        };
    };
    // Each pair breaks one limit and keeps the other year valid: 1899 is just below 1900, 2101
    // just above 2100.
    for (const auto& [from, to] : {std::pair{"1899", "2000"}, std::pair{"2000", "2101"}}) {
        const ScopeRun run = runScope(CSelectScope::Years, CDateTime(2024, 1, 1), CDateTime(2024, 1, 1), years(from, to));
        EXPECT_NE(run.code, IDOK) << from << "-" << to;
        EXPECT_EQ(run.messages, QStringList{"请输入一个 1900 到 2100 之间的整数。"}) << from << "-" << to;
    }
    const ScopeRun same = runScope(CSelectScope::Years, CDateTime(2024, 1, 1), CDateTime(2024, 1, 1), years("2010", "2010"),
                                   "select-scope-years");
    EXPECT_EQ(same.code, IDOK);
    // A year comes back as its first of January, for the last year too.
    EXPECT_EQ(same.from, CDateTime(2010, 1, 1));
    EXPECT_EQ(same.to, CDateTime(2010, 1, 1));
}

TEST_F(LedgerDialogsTest, InitialItemListsOpeningIncomeFirstAndRefusesAnEmptyList)
{
    {
        // The inner block ends these scripts before the second half queues its own.
        DialogScript script;
        MessageBoxScript boxes;
        boxes.answer(IDOK);
        script.next([](COwnDialog& dialog) { dialog.accept(); });
        CSelectInitRichItem empty;
        EXPECT_NE(empty.DoModal(), IDOK);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, "您没有设置科目，请先设置。");
        EXPECT_TRUE(empty.m_itemNo.isEmpty());
    }
    // 502 must come first although 501 has the lower code, and 504 must be missing because it has
    // type 2.
    addItem(QStringLiteral("501"), QStringLiteral("工资"), 1);
    addItem(QStringLiteral("502"), QStringLiteral("初始收入"), 1);
    addItem(QStringLiteral("504"), QStringLiteral("支出"), 2);
    DialogScript script;
    script.next([](COwnDialog& dialog) {
        auto& chooser = static_cast<CSelectInitRichItem&>(dialog);
        ASSERT_EQ(chooser.Selector()->GetItemCount(), 2);
        EXPECT_EQ(chooser.Selector()->GetItemCode(0), "502");
        saveScreenshot(&chooser, QStringLiteral("select-init-rich-item"));
        // Accepts without picking a row, so the code returned below is the chooser's own
        // preselection.
        chooser.accept();
    });
    CSelectInitRichItem chooser;
    EXPECT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.m_itemNo, "502");
}

} // namespace
