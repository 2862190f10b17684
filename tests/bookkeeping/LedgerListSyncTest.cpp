// A ledger's list brought from the rows it shows to the rows after a store or a delete touches
// only what changed, and ends as a list filled afresh from the new rows.
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "controls/lists/CListWnd.h"

#include <gtest/gtest.h>

namespace {

LedgerRow row(LedgerRow::Kind kind, const QString& key, const QString& amount, const QString& balance)
{
    return {kind, key, {QStringLiteral("2024-05-01"), key, amount, balance}};
}

// Every row as key|colour|checkable|cells.
QStringList dump(const CListWnd& list)
{
    QStringList out;
    for (int r = 0; r < list.GetItemCount(); ++r) {
        const ListRow* item = list.model().row(r);
        QStringList cells;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            cells.append(list.GetItemText(r, c));
        out.append(QStringLiteral("%1|%2|%3|").arg(item->keyText()).arg(item->back).arg(item->checkable) + cells.join('|'));
    }
    return out;
}

void prepare(CListWnd& list)
{
    list.SetColumnCount(4, false, true);
    for (int c = 0; c < 4; ++c)
        list.SetColumn(c, 80, QStringLiteral("列%1").arg(c));
}

struct SyncCase
{
    const char* name;
    QList<LedgerRow> before;
    QList<LedgerRow> after;
};

const QList<LedgerRow> kShown = {
    row(LedgerRow::Opening, "0", "", "100.00"),          row(LedgerRow::Entry, "202405001", "10.00", "110.00"),
    row(LedgerRow::Entry, "202405002", "20.00", "130.00"), row(LedgerRow::Statistic, "20240599", "30.00", ""),
    row(LedgerRow::Entry, "202406001", "5.00", "135.00"),  row(LedgerRow::Statistic, "20240699", "5.00", ""),
};

class LedgerListSyncTest : public ::testing::TestWithParam<SyncCase>
{
};

TEST_P(LedgerListSyncTest, EndsAsAListFilledAfresh)
{
    CListWnd list;
    prepare(list);
    CCtrlWndAccountEasy::ShowRows(&list, GetParam().before);
    CCtrlWndAccountEasy::SyncRows(&list, GetParam().before, GetParam().after);
    CListWnd fresh;
    prepare(fresh);
    CCtrlWndAccountEasy::ShowRows(&fresh, GetParam().after);
    EXPECT_EQ(dump(list).join('\n').toStdString(), dump(fresh).join('\n').toStdString());
}

QList<LedgerRow> inserted()
{
    // A voucher in May: May's later numbers shift, every later balance and May's row change.
    return {kShown[0],
            row(LedgerRow::Entry, "202405001", "7.00", "107.00"),
            row(LedgerRow::Entry, "202405002", "10.00", "117.00"),
            row(LedgerRow::Entry, "202405003", "20.00", "137.00"),
            row(LedgerRow::Statistic, "20240599", "37.00", ""),
            row(LedgerRow::Entry, "202406001", "5.00", "142.00"),
            kShown[5]};
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LedgerListSyncTest,
    ::testing::Values(SyncCase{"Unchanged", kShown, kShown}, SyncCase{"InsertedWithCarriedBalances", kShown, inserted()},
                      SyncCase{"Deleted", inserted(), kShown},
                      SyncCase{"NewMonthAtTheEnd", kShown,
                               kShown + QList<LedgerRow>{row(LedgerRow::Entry, "202407001", "1.00", "136.00"),
                                                         row(LedgerRow::Statistic, "20240799", "1.00", "")}},
                      SyncCase{"EverythingGone", kShown, {kShown[0]}}, SyncCase{"FromNothing", {}, kShown}),
    [](const ::testing::TestParamInfo<SyncCase>& info) { return std::string(info.param.name); });

// A list that no longer shows the rows in their order (sorted by the user) is filled anew.
TEST(LedgerListSync, AListOutOfTheShownOrderIsFilledAnew)
{
    CListWnd list;
    prepare(list);
    QList<LedgerRow> reversed(kShown.rbegin(), kShown.rend());
    CCtrlWndAccountEasy::ShowRows(&list, reversed);
    CCtrlWndAccountEasy::SyncRows(&list, kShown, inserted());
    CListWnd fresh;
    prepare(fresh);
    CCtrlWndAccountEasy::ShowRows(&fresh, inserted());
    EXPECT_EQ(dump(list), dump(fresh));
}

} // namespace
