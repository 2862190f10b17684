// The card view of one person, drawn for real: two columns on a wide window, one on a narrow
// one, dates and lunar dates as the table shows them, and nothing of a hidden person.
#include "pim/AddressSchema.h"
#include "pim/ui/CAddressWnd.h"
#include "pim/ui/CCtrlWndPerson.h"

#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/DBPack.h"

#include "foundation/db/Database.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// Puts three people into the test database and checks the card as it is really laid out and
// painted. SetUp gives the card its fields, share filter and border style; show() then chooses a
// record, and value() reads the finished page back by caption. The test of the commands leaves
// that card alone and builds a whole panel on a bare host widget, with a session whose filter lets
// through the same owner. It walks from person to person and deletes, so it depends on the rows
// being ordered by name.
class AddressCardViewTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(schema.LoadColumnDefinitions());
        // The first person has IsSolar 0, so the card turns the stored 1982-10-01 into a lunar
        // date; the second has 1 and keeps the plain day. The third has Person_No 4, which the
        // share filter set below does not let through.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Address (Address_No, Person_No, ClassID, Name, Birthday, IsSolar, Mobile, Email, Company, "
            "HomeAddress, Remark) VALUES "
            "(1, 1, 3, '王晓丽', '1982-10-01', 0, '13900000002', 'xiaoli@example.com', '蓝湾设计', "
            "'北京市海淀区学院路8号', '大学室友，毕业后一直在设计公司工作，喜欢摄影和旅行，每年秋天都会去西北拍照片。'), "
            "(2, 1, 1, '张老太', '1900-01-15', 1, '', '', '', '', ''), "
            "(3, 4, 1, '别人的', '1970-01-01', 1, '1', '', '', '', '')")));
        card.SetFields(schema.Fields());
        card.SetShareFilter(QStringLiteral("(Person_No=1)"));
        card.SetBorderStyle(5);
    }
    // The page lists a label and its value in turn, hence the steps of two. Labels carry a
    // full-width colon that callers leave out. A caption that is not on the page gives a marker
    // and not an empty string, so a check for an empty value also proves that its label was there.
    QString value(const QString& caption) const
    {
        const QList<AddressCardText>& texts = card.Page().texts;
        for (qsizetype i = 0; i + 1 < texts.size(); i += 2) {
            if (texts[i].text == caption + QStringLiteral("："))
                return texts[i + 1].text;
        }
        return QStringLiteral("<no such label>");
    }
    // Record and size are set before Redraw, so that the page is worked out for both. The grab
    // renders the widget at once, without waiting for the event loop.
    void show(int addressNo, int width)
    {
        card.SetRecordNo(addressNo);
        card.resize(width, 420);
        card.show();
        card.Redraw();
        card.grab(); // paints
    }
    AddressSchema schema;
    CAddressWnd card;
};

TEST_F(AddressCardViewTest, AWideWindowShowsTwoPairsALineAndANarrowOneOne)
{
    show(1, 900);
    EXPECT_EQ(card.Layout().columns, 2);
    EXPECT_EQ(value(QStringLiteral("姓名")), QStringLiteral("王晓丽"));
    EXPECT_EQ(value(QStringLiteral("类别")), QStringLiteral("朋友"));
    EXPECT_EQ(value(QStringLiteral("生日")), QStringLiteral("一九八二年八月十五"));
    // The remark is the last field, so its value is the last text of the page.
    EXPECT_GT(card.Page().texts.last().lines, 1); // the long remark wraps
    saveScreenshot(&card, QStringLiteral("address_card_two_columns"));

    show(1, 560);
    EXPECT_EQ(card.Layout().columns, 1);
    EXPECT_EQ(value(QStringLiteral("电子邮件")), QStringLiteral("xiaoli@example.com"));
    // Longer than the window: it scrolls.
    EXPECT_GT(card.totalSize().height(), card.bodyRect().height());
    saveScreenshot(&card, QStringLiteral("address_card_one_column"));
}

TEST_F(AddressCardViewTest, ADayOf1900IsADate)
{
    show(2, 900);
    EXPECT_EQ(value(QStringLiteral("生日")), QStringLiteral("1900-01-15"));
}

TEST_F(AddressCardViewTest, APersonTheShareFilterHidesShowsLabelsWithoutValues)
{
    // Number 3 exists but is hidden by the filter, 99 is in no row at all. Both must look the
    // same: labels and grid lines, with name and mobile empty.
    for (int addressNo : {3, 99}) {
        show(addressNo, 900);
        EXPECT_EQ(value(QStringLiteral("姓名")), QString()) << addressNo;
        EXPECT_EQ(value(QStringLiteral("手机")), QString()) << addressNo;
        EXPECT_FALSE(card.Page().lines.isEmpty());
    }
}
TEST_F(AddressCardViewTest, CardCommandsGoFromPersonToPersonAndADeletionShowsTheNext)
{
    // In the order of names: 张老太 (2), 王晓丽 (1); 别人的 (3) is hidden by the filter.
    QWidget host;
    host.resize(900, 500);
    auto* panel = new CCtrlWndPerson;
    panel->Create(0, 0, 200, 500, &host);
    PimSession session;
    session.currentUser = 1;
    session.shareFilter = [](int) { return QStringLiteral("(Person_No=1)"); };
    panel->SetSessionForTesting(session);
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::CardView, false));
    ASSERT_NE(panel->Card(), nullptr);
    EXPECT_EQ(panel->List(), nullptr);
    EXPECT_EQ(panel->CardRecord(), 2); // the first person when none was chosen
    panel->OnCommand(CCtrlWndPerson::PreviousPerson);
    EXPECT_EQ(panel->CardRecord(), 2); // nothing before the first
    panel->OnCommand(CCtrlWndPerson::NextPerson);
    EXPECT_EQ(panel->CardRecord(), 1);
    EXPECT_EQ(panel->Card()->GetRecordNo(), 1);
    panel->OnCommand(CCtrlWndPerson::NextPerson);
    EXPECT_EQ(panel->CardRecord(), 1);
    panel->OnCommand(CCtrlWndPerson::FirstPerson);
    EXPECT_EQ(panel->CardRecord(), 2);

    MessageBoxScript boxes;
    // One answer for each of the two deletions below; they must be queued first, because the
    // question comes up inside the command.
    boxes.answer(IDYES);
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::DeleteRow)); // the shown person
    EXPECT_EQ(panel->CardRecord(), 1);
    // A card has no list with check marks, so this command also takes the person shown.
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::DeleteChecked));
    EXPECT_EQ(panel->CardRecord(), 0); // nobody left: an empty card
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Address"));
    // Only the hidden person 3 is left, so the deletions did not reach past the filter.
    EXPECT_EQ(rs.GetLong("N"), 1);
    delete panel;
}
} // namespace

namespace {

// Labels pushed their colon onto a line of its own, and the remark its full stop.
TEST_F(AddressCardViewTest, EveryLineFitsItsCellAndNoLineStartsWithAColonOrAStop)
{
    for (const int width : {900, 560}) {
        show(1, width);
        const QFontMetrics metrics(card.CardFont());
        for (const AddressCardText& text : card.Page().texts) {
            for (const QString& line : text.text.split(QLatin1Char('\n'))) {
                // Measured with the card's own font against the width of the cell, so a line that
                // passes here is not cut off when drawn.
                EXPECT_LE(metrics.horizontalAdvance(line), text.right - text.left) << line.toStdString();
                EXPECT_FALSE(line.startsWith(QStringLiteral("：")) || line.startsWith(QStringLiteral("。")))
                    << text.text.toStdString();
            }
        }
        saveScreenshot(&card, QStringLiteral("fit-address-card-%1").arg(width));
    }
}

} // namespace
