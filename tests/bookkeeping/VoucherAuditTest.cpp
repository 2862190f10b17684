#include "BookDatabase.h"

#include "bookkeeping/VoucherAudit.h"
#include "foundation/db/DBPack.h"

namespace {

VoucherHeader header(int creator, int auditor)
{
    VoucherHeader h;
    h.Person_No = creator;
    h.Checker_No = auditor;
    return h;
}

// Users 1 and 2 may share a name; user 9 was deleted. Only numbers count.
TEST(VoucherAudit, RulesCompareUserNumbers)
{
    const struct
    {
        int creator, auditor, user;
        bool change;
        int audit, unaudit;
    } cases[] = {
        {1, 0, 1, true, 536, 538},  // own entry, not audited
        {1, 0, 2, false, 0, 538},   // another's entry
        {1, 2, 1, false, 536, 540}, // own entry, audited by another
        {1, 2, 2, false, 535, 0},   // the auditor
        {1, 2, 3, false, 535, 540}, // a third user
        {9, 0, 1, false, 0, 538},   // the creator was deleted
        {9, 9, 1, false, 535, 540}, // so was its auditor
        {1, -1, 1, true, 536, 538}, // a negative auditor counts as none
    };
    for (const auto& c : cases) {
        const VoucherHeader h = header(c.creator, c.auditor);
        EXPECT_EQ(MayChangeVoucher(h, c.user), c.change) << c.creator << c.auditor << c.user;
        EXPECT_EQ(AuditRefusal(h, c.user), c.audit) << c.creator << c.auditor << c.user;
        EXPECT_EQ(UnauditRefusal(h, c.user), c.unaudit) << c.creator << c.auditor << c.user;
    }
}

class VoucherAuditStoreTest : public BookDatabaseTest
{
};

TEST_F(VoucherAuditStoreTest, AuditWritesTheAuditorAndCancellingClearsIt)
{
    addItem(QStringLiteral("101"), QStringLiteral("现金"), 3);
    addItem(QStringLiteral("201"), QStringLiteral("饮食"), 2);
    const int a = addVoucher(CDateTime(2024, 3, 1), 3, QStringLiteral("a"), QStringLiteral("201"), QStringLiteral("101"), 5.0);
    const int b = addVoucher(CDateTime(2024, 3, 2), 3, QStringLiteral("b"), QStringLiteral("201"), QStringLiteral("101"), 5.0);
    ASSERT_TRUE(SetVoucherAudit(a, true, 7));
    VoucherHeader h;
    ASSERT_TRUE(LoadVoucher(a, &h, nullptr));
    EXPECT_EQ(h.Checker_No, 7);
    ASSERT_TRUE(LoadVoucher(b, &h, nullptr));
    EXPECT_EQ(h.Checker_No, 0);
    ASSERT_TRUE(SetVoucherAudit(a, false, 7));
    ASSERT_TRUE(LoadVoucher(a, &h, nullptr));
    EXPECT_EQ(h.Checker_No, 0);
}

} // namespace
