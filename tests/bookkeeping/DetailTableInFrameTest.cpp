// The tables in the real frame on the sample book: the year rows of a range whose first year
// has lines only before the range, and the settings written when a view is left.
#include "bookkeeping/VoucherStore.h"
#include "bookkeeping/ui/CCtrlWndAccountQuery.h"
#include "bookkeeping/ui/CSelectDetailScope.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/lists/CListWnd.h"
#include "foundation/settings/SettingsStore.h"
#include "SampleBookFrame.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class DetailTableInFrameTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        openSample(QDateTime(QDate(2024, 3, 10), QTime(9, 0)), {1100, 640});
        logOn();
    }
    void addMeal(const CDateTime& date, double cash)
    {
        VoucherHeader header;
        header.Input_Time = date;
        header.Input_Type = 3;
        header.Person_No = 1;
        const QString content = QStringLiteral("午餐");
        QString refusal;
        SaveVoucher(header, {{0, content, QStringLiteral("50401"), cash, true}, {1, content, QStringLiteral("101"), cash, false}},
                    0, &refusal);
        ASSERT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    }
    CCtrlWndAccountQuery* panel() const { return qobject_cast<CCtrlWndAccountQuery*>(frame.CurrentPanel()); }
    // The statistics rows as "caption=amount".
    QStringList statRows() const
    {
        QStringList out;
        CListWnd* table = panel()->CurrentTable();
        for (int r = 0; r < table->GetItemCount(); ++r) {
            if (table->GetItemData(r).isEmpty())
                out.append(table->GetItemText(r, 1).trimmed() + QLatin1Char('=') + table->GetItemText(r, 2));
        }
        return out;
    }

    MessageBoxScript boxes;
    DialogScript dialogs;
};

TEST_F(DetailTableInFrameTest, EachYearRowHoldsItsOwnYearWhenTheFirstYearHasNoLineInTheRange)
{
    addMeal(CDateTime(2023, 3, 5), 50.0);
    addMeal(CDateTime(2024, 1, 10), 30.0);
    frame.ExecuteCommand(32931);
    ASSERT_NE(panel(), nullptr);
    dialogs.next([](COwnDialog& d) {
        auto& dialog = static_cast<CSelectDetailScope&>(d);
        dialog.m_itemNo = QStringLiteral("50401");
        dialog.FromField()->SetDate(CDateTime(2023, 11, 1));
        dialog.ToField()->SetDate(CDateTime(2024, 2, 1));
        dialog.accept();
    });
    frame.ExecuteCommand(709);
    ASSERT_EQ(panel()->ItemNo(), QStringLiteral("50401"));
    ASSERT_EQ(panel()->StartKey(), 202311000);
    // The sample's meals of 2008 are the opening balance; 2023 shows March's 50.00 on its own.
    const QStringList rows = statRows();
    ASSERT_EQ(rows.size(), 5) << rows.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(rows.mid(1, 3), (QStringList{"2023 年 统 计=50.00", "1 月 统 计=30.00", "2024 年 统 计=30.00"}))
        << rows.join(QLatin1Char(' ')).toStdString();
}

// Leaving a view writes its whole layout (a width per column, the sort, the hidden columns)
// with one sync, its panel's deferred delete included.
TEST_F(DetailTableInFrameTest, LeavingTheLedgerForTheDetailTableWritesTheSettingsOnce)
{
    const auto leaveLedger = [&](bool widen) {
        frame.ExecuteCommand(32900);
        auto* ledger = qobject_cast<CListWnd*>(frame.CurrentPanel()->MainContent());
        if (!ledger)
            return -1;
        for (int column = 0; widen && column < ledger->GetColumnCount(); ++column)
            ledger->SetColumnWidth(column, 60 + column);
        const int before = SettingsStore::commitCount();
        frame.ExecuteCommand(32935);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return SettingsStore::commitCount() - before;
    };
    EXPECT_EQ(leaveLedger(true), 1);
    EXPECT_LE(leaveLedger(false), 1);
    EXPECT_NE(panel(), nullptr);
}

} // namespace
