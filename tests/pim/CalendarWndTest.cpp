// The month control as the user sees it: festival texts handed to the owner, tooltips over
// the days that have them, the month bounds and a picture that cannot be read.
#include "pim/ui/CCalendarWnd.h"

#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "pim/FestivalRow.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Fixture for the month control. It pins the clock to one morning and replaces the festivals of
// the new database with a small known set, so the texts, ages and cells the tests expect can be
// worked out by hand.
class CalendarWndTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The tests name their month themselves, but a fixed now keeps anything that depends on
        // today from varying between runs.
        Clock::setNowForTesting(QDateTime(QDate(2012, 2, 14), QTime(9, 0)));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Festa"))); // the new database's festivals
        // The flag after the kind tells a solar date from a lunar one: 元宵节 is stored as lunar
        // 1/15. The year 2000 gives 小明 an age, 12 in 2012, while the rows with year 0 show none.
        for (const FestivalRow& row : {FestivalRow{-1, QStringLiteral("情人节"), 0, true, 0, 2, 14, 0},
                                       FestivalRow{-1, QStringLiteral("元宵节"), 0, false, 0, 1, 15, 0},
                                       FestivalRow{-1, QStringLiteral("小明"), 1, true, 2000, 2, 14, 0}})
            ASSERT_GT(FestivalTable::Insert(row), 0);
        // A leap-day birthday works here because 2012 also has a 29 February.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Address (Person_No, Name, Birthday, IsSolar) VALUES "
                                              "(1, '张三', '1980-02-29', 1)")));
    }
    void TearDown() override
    {
        // The pinned time is set through a static call and would outlive the fixture, so it is
        // replaced by a null date-time.
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }
};

TEST_F(CalendarWndTest, DrawsFebruary2012WithItsFestivalsAndTips)
{
    CCalendarWnd calendar;
    calendar.resize(760, 560);
    calendar.SetMonth(2012, 2);
    // The spy has to exist before show(). wait() counts only signals that arrive while it runs, so
    // the drawing has to be reported from the event loop.
    QSignalSpy drawn(&calendar, &CCalendarWnd::monthFestivalsDrawn);
    calendar.show();
    ASSERT_TRUE(drawn.wait(2000));
    // 元宵节 (lunar 1/15) is 6 February 2012; 29 February holds the birthday of 1980.
    const QStringList expected{QStringLiteral("元宵节"), QStringLiteral("情人节，小明(12岁)"),
                               QStringLiteral("张三的生日(32岁)")};
    // One string per day that has festivals, in day order. The two entries of 14 February share a
    // string, joined by a full-width comma.
    EXPECT_EQ(drawn.last().at(0).toStringList(), expected);
    ASSERT_EQ(calendar.Tips().size(), 3);
    // Index 1 is 14 February, the second day with a text; the same area is compared again after
    // the resize.
    const QRect tip = calendar.Tips().at(1).area;
    EXPECT_LE(tip.width(), 60);
    EXPECT_EQ(calendar.TipAt(tip.center()), QStringLiteral("情人节，小明(12岁)"));
    EXPECT_TRUE(calendar.TipAt(QPoint(2, 2)).isEmpty());
    saveScreenshot(&calendar, QStringLiteral("calendar_february_2012"));

    // Resizing lays the tips out again over the new cells.
    calendar.resize(900, 700);
    // Render() is called directly, so the new layout is there without waiting for a paint event.
    calendar.Render();
    EXPECT_NE(calendar.Tips().at(1).area, tip);
    EXPECT_EQ(calendar.TipAt(calendar.Tips().at(1).area.center()), QStringLiteral("情人节，小明(12岁)"));
}

TEST_F(CalendarWndTest, MonthsOutsideTheRangeChangeNothingAndABadPictureTurnsOff)
{
    CCalendarWnd calendar;
    calendar.resize(400, 300);
    calendar.SetMonth(2012, 2);
    // Each of these three calls has one value out of range: year 1899, month 13 and year 2051. A
    // refused call must leave both year and month alone.
    calendar.SetMonth(1899, 12);
    calendar.SetMonth(2012, 13);
    calendar.SetMonth(2051, 1);
    EXPECT_EQ(calendar.Year(), 2012);
    EXPECT_EQ(calendar.Month(), 2);
    calendar.SetBkPicture(QStringLiteral("/nonexistent/picture.png"), 1, 0);
    // Setting the path does not yet turn the picture off; that follows some time after the control
    // is shown, hence the polling below.
    EXPECT_TRUE(calendar.PictureOn());
    calendar.show();
    ASSERT_EVENTUALLY(!calendar.PictureOn());
    const QImage image = calendar.Render();
    EXPECT_EQ(image.pixelColor(image.width() / 2, 5), QColor(Qt::white));
}

} // namespace

namespace {

TEST_F(CalendarWndTest, FestivalLinesBreakBetweenWordsAndEndWithAnEllipsisWhereTheCellIsFull)
{
    // Three birthdays on 20 February give one cell more text than it can hold: 43, 32 and 37 years
    // in 2012.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Address (Person_No, Name, Birthday, IsSolar) VALUES "
                                          "(1, '赵敏', '1969-02-20', 1), (1, '欧阳明月', '1980-02-20', 1), "
                                          "(1, '司马长风', '1975-02-20', 1)")));
    CCalendarWnd calendar;
    calendar.resize(640, 480);
    calendar.SetMonth(2012, 2);
    QSignalSpy drawn(&calendar, &CCalendarWnd::monthFestivalsDrawn);
    calendar.show();
    ASSERT_TRUE(drawn.wait(2000));
    saveScreenshot(&calendar, QStringLiteral("fit-calendar-festivals"));

    ASSERT_FALSE(calendar.FestivalLines().isEmpty());
    // Measured with the control's own festival font, otherwise the widths would say nothing about
    // the drawn lines.
    const QFontMetrics metrics(calendar.FestivalFont());
    bool elided = false;
    for (const CCalendarWnd::Tip& line : calendar.FestivalLines()) {
        EXPECT_LE(metrics.horizontalAdvance(line.text), line.area.width()) << line.text.toStdString();
        // No line may start with a digit, 岁 or a closing bracket, or end with an opening one. So
        // (37岁) is never torn apart, though a line may break elsewhere.
        EXPECT_FALSE(line.text.contains(QRegularExpression(QStringLiteral("^\\d|^岁|^\\)|\\($"))))
            << "broken inside a word: " << line.text.toStdString();
        elided = elided || line.text.endsWith(QStringLiteral("…"));
    }
    EXPECT_TRUE(elided) << "the full cell of 20 February ends with an ellipsis";
    // The tooltip keeps the whole text.
    const QString whole = calendar.MonthFestivals().filter(QStringLiteral("赵敏")).value(0);
    // value(0) gives an empty string when no entry matches, so a missing day fails here instead of
    // reading past the list.
    EXPECT_TRUE(whole.contains(QStringLiteral("司马长风的生日(37岁)"))) << whole.toStdString();
}

} // namespace
