// The kept totals are built by the upgrade step of the logon, with the bookkeeping module's
// services, not by the first view that reads them.
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "shell/UpgradeDialogs.h"
#include "SampleBookFrame.h"

namespace {

class KeptTotalsAtUpgradeTest : public SampleBookFrameTest
{
protected:
    void SetUp() override { openSample(QDateTime(QDate(2008, 9, 25), QTime(9, 0)), {1000, 600}); }
    static qint64 count(const char* sql)
    {
        CDBPack rs;
        rs.Open(QString::fromUtf8(sql));
        return rs.IsEOF() ? -1 : rs.GetLong("N");
    }
};

TEST_F(KeptTotalsAtUpgradeTest, TheUpgradeBuildsMissingKeptTotals)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE IF EXISTS Period_Total")));
    ASSERT_EQ(count("SELECT COUNT(*) AS N FROM sqlite_master WHERE name = 'Period_Total'"), 0);
    ASSERT_TRUE(UpgradeDialogs(frame.Modules().Bookkeeping(), &frame).Run(true));
    EXPECT_GT(count("SELECT COUNT(*) AS N FROM Period_Total"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) AS N FROM sqlite_master WHERE name LIKE 'Period_Total%%'"), 7);
}

} // namespace
