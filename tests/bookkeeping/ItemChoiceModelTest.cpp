/*
 * Checks the model behind the item choosers: which entry is chosen after a series of steps, how
 * wide and high the list becomes, and which items are offered for a type. The model keeps two
 * things apart, the current choice and a remembered code that survives emptying the list, so a
 * refilled list can return to the earlier item. Measure turns the entries into pixel sizes, and
 * PopupRect places a list of that size below its field. ItemChoicesOfType builds the entries
 * themselves.
 */
#include "bookkeeping/ItemChoiceModel.h"
#include "bookkeeping/ItemChoices.h"

#include <gtest/gtest.h>

namespace {

ItemChoiceModel threeItems()
{
    ItemChoiceModel model;
    model.AddItem(QStringLiteral("101"), QStringLiteral("现金"), QStringLiteral("现金"), 0);
    model.AddItem(QStringLiteral("10201"), QStringLiteral("活期存款"), QStringLiteral("银行存款"), 0);
    model.AddItem(QStringLiteral("10202"), QStringLiteral("定期存款"), QStringLiteral("银行存款"), 0);
    return model;
}

// One row of the selection table: the steps run on a fresh model of three items, then the choice
// is compared. Steps may hold expectations of their own.
struct SelectionCase
{
    const char* name;
    std::function<void(ItemChoiceModel&)> steps;
    const char* code; // GetItemCode(-1) afterwards
    int index;
};

class ItemChoiceSelection : public testing::TestWithParam<SelectionCase>
{
};

TEST_P(ItemChoiceSelection, LeavesTheExpectedChoice)
{
    ItemChoiceModel model = threeItems();
    GetParam().steps(model);
    // Index -1 asks for the current choice; with nothing chosen the code is empty and CurrentIndex
    // is -1.
    EXPECT_EQ(model.GetItemCode(-1), QString::fromLatin1(GetParam().code));
    EXPECT_EQ(model.CurrentIndex(), GetParam().index);
}

// Refills the list so that 10202 moves from index 2 to index 1, while 101 and 10201 disappear. The
// result then shows whether the code or the index decided.
const auto refill = [](ItemChoiceModel& model) {
    model.ResetContent();
    model.AddItem(QStringLiteral("103"), QStringLiteral("投资"), QString(), 0);
    model.AddItem(QStringLiteral("10202"), QStringLiteral("定期存款"), QString(), 0);
};

INSTANTIATE_TEST_SUITE_P(
    Table, ItemChoiceSelection,
    testing::Values(
        SelectionCase{"OutOfRangeChangesNothing", [](ItemChoiceModel& m) { m.SetCurSel(5, false); }, "", -1},
        SelectionCase{"NegativeChangesNothing",
                      [](ItemChoiceModel& m) {
                          m.SetCurSel(1, false);
                          // A negative index is ignored instead of clearing the choice, so index 1
                          // stays.
                          m.SetCurSel(-2, false);
                      },
                      "10201", 1},
        SelectionCase{"IndexTakesCode", [](ItemChoiceModel& m) { m.SetCurSel(2, false); }, "10202", 2},
        SelectionCase{"RememberedCodeWinsAfterRefill",
                      [](ItemChoiceModel& m) {
                          m.SetCurSel(2, false);
                          refill(m);
                          // True lets the remembered code go first: 10202 is found at its new
                          // index 1 and the 0 passed here is not used.
                          m.SetCurSel(0, true);
                      },
                      "10202", 1},
        SelectionCase{"RememberedGoneFallsBackToIndex",
                      [](ItemChoiceModel& m) {
                          m.SetCurSel(0, false);
                          refill(m);
                          // 101 is remembered but no longer listed, so the index passed decides
                          // and 103 is chosen.
                          m.SetCurSel(0, true);
                      },
                      "103", 0},
        SelectionCase{"WithoutPreferenceIndexWins",
                      [](ItemChoiceModel& m) {
                          m.SetCurSel(2, false);
                          refill(m);
                          // With false the remembered 10202 is passed over, although the list
                          // still holds it.
                          m.SetCurSel(0, false);
                      },
                      "103", 0},
        SelectionCase{"ResetClearsTheCode",
                      [](ItemChoiceModel& m) {
                          m.SetCurSel(1, false);
                          m.ResetContent();
                      },
                      "", -1},
        SelectionCase{"EmptyRefillAnswersNothing",
                      [](ItemChoiceModel& m) {
                          m.SetCurSel(1, false);
                          m.ResetContent();
                          // There is neither an entry for the remembered code nor one at index 0,
                          // so nothing is chosen.
                          m.SetCurSel(0, true);
                      },
                      "", -1},
        SelectionCase{"SelectByCodeMissingKeeps",
                      [](ItemChoiceModel& m) {
                          m.SetCurSel(0, false);
                          EXPECT_FALSE(m.SelectByCode(QStringLiteral("999")));
                      },
                      "101", 0}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST(ItemChoiceModel, ResetKeepsTheRememberedCodeButNotTheName)
{
    ItemChoiceModel model = threeItems();
    model.SetCurSel(1, false);
    model.ResetContent();
    EXPECT_EQ(model.GetItemName(-1), QString());
    // Emptying the list clears the current choice but not this code, which a later SetCurSel with
    // true looks for.
    EXPECT_EQ(model.RememberedCode(), QStringLiteral("10201"));
    EXPECT_EQ(model.GetItemName(7), QString());
    EXPECT_EQ(model.GetItemCode(0), QString());
}

struct ColumnCase
{
    int longestName;
    int longestType;
    int chars;
};

TEST(ItemChoiceModel, NameColumnRules)
{
    // The longest name plus 4 is the width when that reaches 15. Below that, 23 less the longest
    // type name is taken, but no less than 15: a type name of 9 would leave 14 and is raised to
    // 15.
    const ColumnCase cases[] = {
        {4, 2, 21},  // 8 is below 15: 23 - 2
        {11, 2, 15}, // exactly 15
        {20, 4, 24}, // long names: N + 4
        {4, 9, 15},  // long type names: 15
        {4, 8, 15},  // 23 - 8
    };
    for (const ColumnCase& c : cases)
        EXPECT_EQ(ItemChoiceModel::NameColumnChars(c.longestName, c.longestType), c.chars)
            << c.longestName << "/" << c.longestType;
}

TEST(ItemChoiceModel, MeasuresRowsAndColumns)
{
    ItemChoiceModel model;
    for (int i = 0; i < 3; ++i)
        model.AddItem(QString::number(101 + i), QStringLiteral("四个字符"), QStringLiteral("收入"), 0);
    const ItemListMetrics metrics = model.Measure(13, 7);
    EXPECT_EQ(metrics.nameChars, 21);
    // A row is 6 higher than the text height passed in: 13 gives 19 here, 12 gives 18 in the popup
    // test.
    EXPECT_EQ(metrics.rowHeight, 19);
    EXPECT_EQ(metrics.nameWidth, 21 * 7);
    EXPECT_EQ(metrics.typeWidth, 5 * 7);
    // 21 characters for the name and 5 for the type, at 7 each, give 182; three rows of 19 give
    // 57.
    EXPECT_EQ(metrics.idealSize(), QSize(26 * 7, 3 * 19));
}

TEST(ItemChoiceModel, PopupIsCutAtTwelveRowsAndWidenedForTheBar)
{
    ItemChoiceModel model;
    for (int i = 0; i < 30; ++i)
        model.AddItem(QString::number(100 + i), QStringLiteral("名称"), QStringLiteral("支出"), 0);
    const ItemListMetrics metrics = model.Measure(12, 6);
    const QRect field(100, 50, 120, 20);
    bool scrolls = false;
    const QRect popup = ItemChoiceModel::PopupRect(field, metrics, true, &scrolls);
    EXPECT_TRUE(scrolls);
    // Of the 30 rows 12 are shown: 216 + 40 + 2 = 258. The second popup below neither scrolls nor
    // passes true, and is without the 40.
    EXPECT_EQ(popup.height(), 12 * 18 + 40 + 2);
    EXPECT_EQ(popup.width(), metrics.idealSize().width() + 2 + 15);
    // The popup is wider than its field, 156 + 2 + 15 = 173 against 120, so the right edges are
    // aligned and the surplus reaches out to the left.
    EXPECT_EQ(popup.right(), field.right());
    // QRect::bottom() is the last row inside the rectangle, 69 here, so adding 1 puts the popup
    // right below the field without a gap.
    EXPECT_EQ(popup.top(), field.bottom() + 1);

    ItemChoiceModel small = threeItems();
    const QRect narrow = ItemChoiceModel::PopupRect(QRect(0, 0, 600, 20), small.Measure(12, 6), false, &scrolls);
    EXPECT_FALSE(scrolls);
    // A field wider than the measured list stretches the popup to its own width.
    EXPECT_EQ(narrow.width(), 600);
    EXPECT_EQ(narrow.height(), 3 * 18 + 2);
}

TEST(ItemChoices, LeafItemsOfTheTypeWithInitialNamesPlaced)
{
    const QList<ItemEntry> items = {
        {QStringLiteral("501"), QStringLiteral("工资"), 1, true},
        {QStringLiteral("502"), QStringLiteral("初始收入"), 1, true},
        {QStringLiteral("505"), QStringLiteral("其他"), 1, false},
        {QStringLiteral("50501"), QStringLiteral("利息"), 1, true},
        {QStringLiteral("50401"), QStringLiteral("餐饮"), 2, true},
    };
    const auto codes = [](const QList<ItemChoice>& choices) {
        QStringList out;
        for (const ItemChoice& c : choices)
            out << c.code;
        return out.join(QLatin1Char(' '));
    };
    // The branch 505 is left out. 502 is placed by its name, last with false and first with true,
    // while the others keep their order.
    EXPECT_EQ(codes(ItemChoicesOfType(items, 1, false)), QStringLiteral("501 50501 502"));
    EXPECT_EQ(codes(ItemChoicesOfType(items, 1, true)), QStringLiteral("502 501 50501"));
    EXPECT_EQ(codes(ItemChoicesOfType(items, 2, true)), QStringLiteral("50401"));
    // Type 0 gives a single blank choice on white, not an empty list, so index 0 exists here too.
    const QList<ItemChoice> none = ItemChoicesOfType(items, 0, false);
    ASSERT_EQ(none.size(), 1);
    EXPECT_TRUE(none[0].code.isEmpty());
    EXPECT_EQ(none[0].colour, RGB(255, 255, 255));
    EXPECT_EQ(ItemChoicesOfType(items, 2, false)[0].typeName, QStringLiteral("支出"));
    EXPECT_EQ(ItemChoicesOfType(items, 2, false)[0].colour, RGB(255, 255, 210));
    EXPECT_EQ(GetItemTypeColor(8), GetItemTypeColor(7));
}

} // namespace
