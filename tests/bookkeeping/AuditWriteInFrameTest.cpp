// Auditing in the ledger of the real frame on the sample when the book refuses the write: the
// failure is said once and the rows show the audit the book holds.
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/LedgerCommands.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/PlainMessage.h"
#include "SampleBookFrame.h"

namespace {

class AuditWriteInFrameTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        openSample(QDateTime(QDate(2008, 9, 25), QTime(9, 0)), {1360, 720});
        logOn();
        frame.ExecuteCommand(32900);
        ASSERT_NE(ledger(), nullptr);
    }
    CCtrlWndAccountEasy* ledger() { return qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()); }
    CListWnd* list() { return ledger()->List(); }
    int auditorColumn() { return list()->GetColumnCount() - 1; }
    // Entry rows of other members that nobody audited yet.
    QList<int> othersUnaudited()
    {
        QList<int> rows;
        for (int r = 0; r < list()->GetItemCount(); ++r) {
            const int key = list()->GetItemData(r).toInt();
            const QString creator = list()->GetItemText(r, auditorColumn() - 1);
            if (CCtrlWndAccountEasy::IsEntryKey(key) && !creator.isEmpty() && creator != QStringLiteral("张明")
                && list()->GetItemText(r, auditorColumn()).isEmpty())
                rows.append(r);
        }
        return rows;
    }
    static int checker(int voucher)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Checker_No FROM Voucher WHERE Voucher_No = %1").arg(voucher));
        return int(rs.GetLong("Checker_No"));
    }

    MessageBoxScript boxes;
};

TEST_F(AuditWriteInFrameTest, AnAuditOrUnauditTheBookRefusesIsSaidOnceAndNotShown)
{
    const QList<int> rows = othersUnaudited();
    ASSERT_GE(rows.size(), 2);
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER RefuseAudit BEFORE UPDATE OF Checker_No ON Voucher "
                                          "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
    PlainMessageRecorder plain;
    list()->SetAllChecked(false);
    list()->SetItemsChecked(rows.mid(0, 2), true);
    frame.ExecuteCommand(LedgerCommands::AuditCheckedCommand);
    EXPECT_EQ(plain.texts().size(), 1) << plain.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.shown().isEmpty());
    for (int r : rows.mid(0, 2)) {
        EXPECT_TRUE(list()->GetItemText(r, auditorColumn()).isEmpty()) << r;
        EXPECT_EQ(checker(list()->GetItemData(r).toInt()), 0);
    }

    // The book takes writes again: the same rows are audited as usual.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER RefuseAudit")));
    frame.ExecuteCommand(LedgerCommands::AuditCheckedCommand);
    for (int r : rows.mid(0, 2)) {
        EXPECT_EQ(list()->GetItemText(r, auditorColumn()), QStringLiteral("张明")) << r;
        EXPECT_EQ(checker(list()->GetItemData(r).toInt()), 1);
    }
    EXPECT_EQ(plain.texts().size(), 1);

    // 取消审核 refused the same way: said once, and the rows keep the audit the book holds.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER RefuseAudit BEFORE UPDATE OF Checker_No ON Voucher "
                                          "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
    frame.ExecuteCommand(LedgerCommands::UnauditCheckedCommand);
    EXPECT_EQ(plain.texts().size(), 2) << plain.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.shown().isEmpty());
    for (int r : rows.mid(0, 2)) {
        EXPECT_EQ(list()->GetItemText(r, auditorColumn()), QStringLiteral("张明")) << r;
        EXPECT_EQ(checker(list()->GetItemData(r).toInt()), 1);
    }
}

} // namespace
