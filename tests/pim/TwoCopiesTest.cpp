// Two copies of the program on one book: what the other copy changes in the address book (a
// category, persons, what its users share) is what this copy's next view shows.
#include "pim/ui/CCtrlWndPerson.h"

#include "controls/dialogs/MessageBoxScript.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "SamplePimTest.h"
#include "support/OtherCopy.h"

#include <gtest/gtest.h>

namespace {

class TwoCopiesTest : public SamplePimTest
{
protected:
    // Sorted, so two readings compare equal whatever order the list shows its rows in; equal texts
    // are all kept.
    static QStringList column(const CListWnd* list, int c)
    {
        QStringList out;
        for (int r = 0; r < list->GetItemCount(); ++r)
            out.append(list->GetItemText(r, c));
        out.sort();
        return out;
    }
    // The query must name its result N, because the value is read by that name.
    static int count(const QString& sql)
    {
        CDBPack rs;
        rs.Open(sql);
        return int(rs.GetLong("N"));
    }
};

TEST_F(TwoCopiesTest, CategoriesPersonsAndSharingChangedByTheOtherCopyShowAtTheNextView)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::TableView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    // Taken before the other copy writes; the expected names are worked out from it.
    const QStringList names = column(panel->List(), 0);
    ASSERT_TRUE(names.contains(QStringLiteral("张建国")));
    ASSERT_TRUE(names.contains(QStringLiteral("王晓丽")));
    {
        // The scope ends the other copy before this one opens its next view.
        OtherCopy other;
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE Person_Class SET Class = '老朋友' WHERE Class = '朋友';"
                                              "UPDATE Address SET Name = '张建民' WHERE Name = '张建国';"
                                              "DELETE FROM Address WHERE Name = '王晓丽'")));
    }
    // The same panel serves both views, so `panel` stays in use after the change of view.
    frame.ExecuteCommand(CCtrlWndPerson::CategoryView);
    EXPECT_TRUE(column(panel->List(), 0).contains(QStringLiteral("老朋友")));
    EXPECT_FALSE(column(panel->List(), 0).contains(QStringLiteral("朋友")));
    frame.ExecuteCommand(CCtrlWndPerson::TableView);
    // One name goes and one is replaced, so n names become n - 1. The new name may belong
    // elsewhere in the order, hence the second sort.
    QStringList expected = names;
    expected.removeOne(QStringLiteral("王晓丽"));
    expected.replace(expected.indexOf(QStringLiteral("张建国")), QStringLiteral("张建民"));
    expected.sort();
    EXPECT_EQ(column(panel->List(), 0), expected);

    // The other members stop sharing their address books there: this copy shows only its own.
    {
        OtherCopy other;
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE Person SET Address_Share = 0 WHERE Person_No <> 1")));
    }
    const int own = count(QStringLiteral("SELECT COUNT(*) AS N FROM Address WHERE Person_No = 1"));
    // With nothing shared beforehand the count below would match even if the change went unseen.
    ASSERT_LT(own, expected.size());
    // The table is already open; going by way of the categories makes it a view opened after the
    // change.
    frame.ExecuteCommand(CCtrlWndPerson::CategoryView);
    frame.ExecuteCommand(CCtrlWndPerson::TableView);
    EXPECT_EQ(panel->List()->GetItemCount(), own);
    frame.EndUserSession();
}

} // namespace
