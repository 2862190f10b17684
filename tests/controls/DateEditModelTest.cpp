/*
 * Drives the model of a masked date and time field key by key and reads the result back as text,
 * caret and date. The mask has a 1 for each digit that may be typed and a 0 for separators and
 * locked fields. Typing refuses some impossible digits but lets half-finished dates such as month
 * 15 stand; they are mended when the date is read or the format changes. Snap modes pull a full
 * date to the start or end of its month, quarter or year.
 */
#include "controls/dates/DateEditModel.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace {
// Keys: digits and other characters are typed, '<' is Backspace, '#' Delete, '^' Up, 'v' Down.
struct KeyCase
{
    const char* name;
    const char* text;     // shown before the keys
    int selStart;
    int selEnd;
    int snap;
    bool withDay;
    const char* keys;
    const char* expected; // text afterwards
    int caret;            // caret (selection end) afterwards
    int refused;          // keys that beeped
};

// Lets GoogleTest name the failing case instead of dumping the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class DateEditKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(DateEditKeys, TypesAndStepsDigitByDigit)
{
    const KeyCase& c = GetParam();
    DateEditModel model;
    // The first argument shows or hides the day; the other three say whether year, month and day
    // may be changed.
    model.SetFormat(c.withDay, true, true, true);
    model.SetSnapMode(c.snap);
    // Puts the text in as it stands, without mending it, so a case can start from 0000-00-00.
    model.SetMaskText(model.Mask(), QString::fromLatin1(c.text));
    model.SetSelection(c.selStart, c.selEnd);
    int refused = 0;
    for (const char* k = c.keys; *k; ++k) {
        DateEditModel::Edit result;
        switch (*k) {
        case '<': result = model.TypeChar(QLatin1Char('\b')); break;
        case '#': result = model.Delete(); break;
        case '^': result = model.Step(true); break;
        case 'v': result = model.Step(false); break;
        default: result = model.TypeChar(QLatin1Char(*k)); break;
        }
        // The comparison adds 1 for a refused key and 0 otherwise. Swallowed characters such as
        // letters are not counted.
        refused += result == DateEditModel::Edit::Refused;
    }
    EXPECT_EQ(model.Text(), QString::fromLatin1(c.expected));
    EXPECT_EQ(model.Caret(), c.caret);
    EXPECT_EQ(refused, c.refused);
}

// Examples: "20130" typed at 0 fills the year, jumps the separator and sets the month's tens, so
// the caret ends at 6. In "19" at the month, 1 turns 05 into 15 and 9 is refused, as 19 is no
// month. Stepping wraps inside a field without touching the next larger one: January down gives
// December of the same year. A day that no longer fits is cut, so 2012-03-31 one month down
// becomes 2012-02-29.
INSTANTIATE_TEST_SUITE_P(
    Table, DateEditKeys,
    ::testing::Values(
        KeyCase{"OverwritesAndSkipsSeparators", "2012-05-17", 0, 0, 0, true, "20130", "2013-05-17", 6, 0},
        KeyCase{"TypingReplacesASelectedYear", "2012-05-17", 0, 4, 0, true, "1999", "1999-05-17", 5, 0},
        KeyCase{"MonthUnitsAboveTwoRefusedAfterTens1", "2012-05-17", 5, 5, 0, true, "19", "2012-15-17", 6, 1},
        KeyCase{"TensOf09BecomesNineteen", "2012-09-17", 5, 5, 0, true, "1", "2012-19-17", 6, 0},
        KeyCase{"MonthTensAboveOneRefused", "2012-09-17", 4, 4, 0, true, "2", "2012-09-17", 5, 1},
        KeyCase{"DayTensAboveThreeRefused", "2012-05-17", 8, 8, 0, true, "4", "2012-05-17", 8, 1},
        KeyCase{"DayUnitsAboveOneAfterTens3Refused", "2012-05-30", 8, 8, 0, true, "32", "2012-05-30", 9, 1},
        KeyCase{"DigitAfterTheLastBeeps", "2012-05-17", 10, 10, 0, true, "1", "2012-05-17", 10, 1},
        KeyCase{"OtherCharactersAreSwallowed", "2012-05-17", 0, 0, 0, true, "a-", "2012-05-17", 0, 0},
        KeyCase{"BackspaceClearsAndSkipsSeparators", "2012-05-17", 8, 8, 0, true, "<<", "2012-00-17", 5, 0},
        KeyCase{"BackspaceAtTheStartBeeps", "2012-05-17", 0, 0, 0, true, "<", "2012-05-17", 0, 1},
        KeyCase{"DeleteSkipsForwardAndStays", "2012-05-17", 4, 4, 0, true, "#", "2012-05-17", 5, 0},
        KeyCase{"DeleteClearsTheDigit", "2012-05-17", 6, 6, 0, true, "#", "2012-00-17", 6, 0},
        KeyCase{"DeleteBehindTheLastDigitBeeps", "2012-05-17", 10, 10, 0, true, "#", "2012-05-17", 10, 1},
        KeyCase{"UpStepsTheYear", "2012-05-17", 2, 2, 0, true, "^", "2013-05-17", 4, 0},
        KeyCase{"YearStepKeepsTheLeapDayInRange", "2012-02-29", 0, 0, 0, true, "^", "2013-02-28", 4, 0},
        KeyCase{"YearStepStopsAt9999", "9999-05-17", 0, 0, 0, true, "^", "9999-05-17", 0, 1},
        KeyCase{"YearStepStopsAt0000", "0000-00-00", 0, 0, 0, true, "v", "0000-00-00", 0, 1},
        KeyCase{"DownOnJanuaryGivesDecemberSameYear", "2012-01-17", 6, 6, 0, true, "v", "2012-12-17", 7, 0},
        KeyCase{"MonthStepClampsTheDay", "2012-03-31", 5, 5, 0, true, "v", "2012-02-29", 7, 0},
        KeyCase{"QuarterSnapStepsThreeMonths", "2012-11-30", 7, 7, 6, true, "^", "2012-02-29", 7, 0},
        KeyCase{"YearSnapLeavesTheMonth", "2012-12-31", 6, 6, 8, true, "^v", "2012-12-31", 7, 0},
        KeyCase{"DayWrapsInsideTheMonth", "2012-02-29", 9, 9, 0, true, "^", "2012-02-01", 10, 0},
        KeyCase{"DayDownWrapsToTheLastDay", "2011-02-01", 10, 10, 0, true, "v", "2011-02-28", 10, 0},
        KeyCase{"DayStepOnAHalfTypedMonth", "2012-00-00", 8, 8, 0, true, "v", "2012-00-30", 10, 0},
        KeyCase{"MonthModeStepsTheMonth", "2012-12", 5, 5, 0, false, "^", "2012-01", 7, 0},
        KeyCase{"MonthModeEndsAfterTheMonth", "2012-12", 7, 7, 0, false, "1", "2012-12", 7, 1}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace

TEST(DateEditModelTest, ReadsAndMendsTheShownDate)
{
    DateEditModel model;
    // Ten mask places for ten characters, with zeros at the two separators.
    model.SetMaskText(QStringLiteral("1111011011"), QStringLiteral("0000-00-00"));
    CDateTime date;
    // An all-zero date cannot be read: the call returns false but still fills in 1900-01-01. The
    // second argument decides whether the mended date is also written back to the text.
    EXPECT_FALSE(model.GetDate(&date, false));
    EXPECT_EQ(date, CDateTime(1900, 1, 1));
    EXPECT_EQ(model.Text(), QStringLiteral("0000-00-00"));
    EXPECT_FALSE(model.GetDate(&date, true));
    EXPECT_EQ(model.Text(), QStringLiteral("1900-01-01"));

    model.SetMaskText(model.Mask(), QStringLiteral("2012-02-31"));
    // Day 31 is cut to the last day of February, the 29th in the leap year 2012, and this counts
    // as success.
    EXPECT_TRUE(model.GetDate(&date, true));
    EXPECT_EQ(model.Text(), QStringLiteral("2012-02-29"));
    model.SetMaskText(model.Mask(), QStringLiteral("2012-19-00"));
    EXPECT_TRUE(model.GetDate(&date, false));
    // Month 19 becomes 12 and day 00 becomes 1.
    EXPECT_EQ(date, CDateTime(2012, 12, 1));
    // No upper limit on the year, and none is moved to another year.
    model.SetMaskText(model.Mask(), QStringLiteral("2050-06-15"));
    QDateTime ctime;
    EXPECT_TRUE(model.GetCTime(&ctime));
    EXPECT_EQ(ctime.date(), QDate(2050, 6, 15));
    model.SetMaskText(model.Mask(), QStringLiteral("9999-12-31"));
    EXPECT_TRUE(model.GetDate(&date, false));
    EXPECT_EQ(date, CDateTime(9999, 12, 31));
}

TEST(DateEditModelTest, SetDateSnapsAndIgnoresTheEmptyDate)
{
    struct Snap { int mode; const char* shown; };
    // 15 August lies in the third quarter, so modes 5 and 6 give 1 July and 30 September. Mode 0
    // leaves the date alone.
    const Snap snaps[] = {{0, "2012-08-15"}, {3, "2012-08-01"}, {4, "2012-08-31"}, {5, "2012-07-01"},
                          {6, "2012-09-30"}, {7, "2012-01-01"}, {8, "2012-12-31"}};
    for (const Snap& s : snaps) {
        DateEditModel model;
        model.SetSnapMode(s.mode);
        // The time of day is dropped, because the model shows a date only.
        model.SetDate(CDateTime(2012, 8, 15, 10, 30));
        EXPECT_EQ(model.Text(), QString::fromLatin1(s.shown)) << "snap " << s.mode;
        EXPECT_EQ(model.GetMode(), DateEditModel::DateMode);
    }

    DateEditModel model;
    model.SetDate(CDateTime(2012, 5, 17));
    // Neither an empty nor an invalid date replaces what is shown.
    model.SetDate(CDateTime()); // 1899-12-30 00:00, the empty date
    model.SetDate(CDateTime::Invalid());
    EXPECT_EQ(model.Text(), QStringLiteral("2012-05-17"));
    // Snapping an already shown date rewrites it.
    model.SetSnapMode(DateEditModel::SnapMonthEnd);
    EXPECT_EQ(model.Text(), QStringLiteral("2012-05-31"));

    DateEditModel month;
    month.SetFormat(false, true, true, true);
    month.SetSnapMode(DateEditModel::SnapMonthEnd); // snapping is for days only
    month.SetDate(CDateTime(2012, 3, 10));
    EXPECT_EQ(month.Text(), QStringLiteral("2012-03"));
    CDateTime date;
    EXPECT_TRUE(month.GetDate(&date, false));
    // Without a day field the date read back is the first of the month, not the 10th that was set.
    EXPECT_EQ(date, CDateTime(2012, 3, 1));
}

TEST(DateEditModelTest, FieldsThatMayNotChangeAreSkipped)
{
    DateEditModel model;
    model.SetDate(CDateTime(2012, 5, 17));
    model.SetFormat(true, false, true, true);
    // The locked year has zeros in the mask but keeps its text.
    EXPECT_EQ(model.Mask(), QStringLiteral("0000011011"));
    EXPECT_EQ(model.Text(), QStringLiteral("2012-05-17"));
    model.SetCaret(0);
    // From position 0 the caret skips the locked year, so the digit lands on the month's tens and
    // turns 05 into 15.
    EXPECT_EQ(model.TypeChar(QLatin1Char('1')), DateEditModel::Edit::Changed);
    EXPECT_EQ(model.Text(), QStringLiteral("2012-15-17"));
    model.SetCaret(2);
    EXPECT_EQ(model.Step(true), DateEditModel::Edit::Ignored); // the year may not change
    EXPECT_EQ(model.Text(), QStringLiteral("2012-15-17"));

    model.SetFormat(true, true, true, false);
    EXPECT_EQ(model.Mask(), QStringLiteral("1111011000"));
    // Changing the format mends the half-typed month: 15 is cut to 12.
    EXPECT_EQ(model.Text(), QStringLiteral("2012-12-17")); // normalised
    model.SetCaret(9);
    // The day is locked and nothing editable follows, so the digit has nowhere to go.
    EXPECT_EQ(model.TypeChar(QLatin1Char('1')), DateEditModel::Edit::Refused);
}

TEST(DateEditModelTest, TimesAreAlwaysValid)
{
    // GetTime joins the shown time with today's date, so the clock is held at 1 May 2013 to give a
    // known result.
    FixedClock clock(QDateTime(QDate(2013, 5, 1), QTime(8, 30)));
    DateEditModel model;
    // The date part, 1 January 2000, is not kept.
    model.SetTime(CDateTime(2000, 1, 1, 8, 30, 5));
    EXPECT_EQ(model.Text(), QStringLiteral("08:30:05"));
    EXPECT_EQ(model.Mask(), QStringLiteral("11011011"));
    EXPECT_EQ(model.GetTime(), CDateTime(2013, 5, 1, 8, 30, 5));

    model.SetCaret(0);
    // Hours end at 23: the tens accept at most 2, and after a 2 the units accept at most 3. Minute
    // tens stop at 5, which is why 6 is refused at the end.
    EXPECT_EQ(model.TypeChar(QLatin1Char('3')), DateEditModel::Edit::Refused);
    EXPECT_EQ(model.TypeChar(QLatin1Char('2')), DateEditModel::Edit::Changed);
    EXPECT_EQ(model.TypeChar(QLatin1Char('4')), DateEditModel::Edit::Refused);
    EXPECT_EQ(model.TypeChar(QLatin1Char('3')), DateEditModel::Edit::Changed);
    EXPECT_EQ(model.TypeChar(QLatin1Char('6')), DateEditModel::Edit::Refused);
    EXPECT_EQ(model.Text(), QStringLiteral("23:30:05"));
    // A snap mode change keeps the time instead of turning it into a date.
    model.SetSnapMode(DateEditModel::SnapMonthEnd);
    EXPECT_EQ(model.Text(), QStringLiteral("23:30:05"));
    // The step keys do nothing while a time is shown.
    EXPECT_EQ(model.Step(true), DateEditModel::Edit::Ignored);

    model.SetMaskText(model.Mask(), QStringLiteral("29:00:00"));
    // An hour that is too large gives the last second of the day and not 23:00:00.
    EXPECT_EQ(model.GetTime(), CDateTime(2013, 5, 1, 23, 59, 59));
    model.SetMaskText(model.Mask(), QStringLiteral("10:75:99"));
    // Here only the minutes and seconds are too large, so each is cut to 59 and the hour stays.
    EXPECT_EQ(model.GetTime(), CDateTime(2013, 5, 1, 10, 59, 59));
}
