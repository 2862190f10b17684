/*
 * Checks whether an item may be transferred to another, and above all which refusal comes first
 * when several apply. Each table row runs CheckItemTransfer with a lookup over a small fixed set
 * of items and compares the field to blame and the message. The lookup also records the codes it
 * is asked for, which shows when the check ended before reading an item.
 */
#include "bookkeeping/ItemTransferCheck.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

struct CheckCase
{
    const char* name;
    const char* source;
    const char* target;
    int messageId; // -1: the not-found text; 0: allowed
    TransferRefusal::Field field;
};

class TransferCheckOrder : public testing::TestWithParam<CheckCase>
{
};

TEST_P(TransferCheckOrder, RefusesInOrder)
{
    // 501 a branch, 50101/50102 income leaves, 50201 an untyped leaf, 601 an expense leaf.
    const QMap<QString, TransferItemRow> items = {
        {QStringLiteral("501"), {false, 1}},  {QStringLiteral("50101"), {true, 1}},
        {QStringLiteral("50102"), {true, 1}}, {QStringLiteral("50201"), {true, 0}},
        {QStringLiteral("601"), {true, 2}},
    };
    QStringList looked;
    // An empty optional stands for a code without an item; this is what leads to the not-found
    // text.
    const TransferItemLookup lookup = [&](const QString& code) -> std::optional<TransferItemRow> {
        looked << code;
        if (!items.contains(code))
            return std::nullopt;
        return items.value(code);
    };
    const CheckCase& c = GetParam();
    const auto refusal = CheckItemTransfer(QString::fromLatin1(c.source), QString::fromLatin1(c.target), lookup);
    if (c.messageId == 0) {
        EXPECT_FALSE(refusal.has_value());
        // An allowed transfer carries no refusal, so there is nothing to dereference below.
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->field, c.field);
    if (c.messageId < 0) {
        // A missing item is reported by a ready text with the code filled in, and the message
        // number stays 0. The expected text uses the source code, so a table row with -1 needs the
        // source to be the missing item.
        EXPECT_EQ(refusal->messageId, 0);
        EXPECT_EQ(refusal->text, QStringLiteral("科目代码“%1”不存在，请重新输入！").arg(QString::fromLatin1(c.source)));
    } else {
        EXPECT_EQ(refusal->messageId, c.messageId);
    }
    if (c.messageId == 565) {
        EXPECT_TRUE(looked.isEmpty()); // an unpicked item is refused before any lookup
    }
}

// Rows with two faults fix the order. An empty source with the unknown target 999 gives 565, so
// both picks are tested before any lookup; the untyped 50201 with target 999 gives 679 for the
// source, so the source is judged completely before the target. Refusals about the pair, 677 and
// 680, blame neither field.
INSTANTIATE_TEST_SUITE_P(
    Table, TransferCheckOrder,
    testing::Values(CheckCase{"NothingPicked", "", "", 565, TransferRefusal::Source},
                    CheckCase{"TargetUnpicked", "50101", "", 565, TransferRefusal::Target},
                    CheckCase{"SourceUnpickedTargetBad", "", "999", 565, TransferRefusal::Source},
                    CheckCase{"SourceMissing", "999", "50101", -1, TransferRefusal::Source},
                    CheckCase{"SourceBranch", "501", "50101", 678, TransferRefusal::Source},
                    CheckCase{"SourceUntyped", "50201", "50101", 679, TransferRefusal::Source},
                    CheckCase{"TargetBranch", "50101", "501", 678, TransferRefusal::Target},
                    CheckCase{"TargetUntyped", "50101", "50201", 679, TransferRefusal::Target},
                    CheckCase{"SameItem", "50101", "50101", 677, TransferRefusal::None},
                    CheckCase{"IncomeToExpense", "50101", "601", 680, TransferRefusal::None},
                    CheckCase{"SourceFirstEvenIfTargetWorse", "50201", "999", 679, TransferRefusal::Source},
                    CheckCase{"Allowed", "50101", "50102", 0, TransferRefusal::None}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

} // namespace
