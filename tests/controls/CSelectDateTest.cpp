/*
 * The date dialog is run as a user would run it, and the date it hands back is checked. DoModal
 * blocks until the dialog closes, so each test first gives DialogScript a callback that works on
 * the open dialog and ends it. Buttons are found by numeric object names: "1" accepts, "2"
 * cancels, and DoModal returns the same number. The caller sets prompt and date before DoModal and
 * reads date after it.
 */
#include "controls/dates/CDateEditEx.h"
#include "controls/dates/CSelectDate.h"
#include "controls/dialogs/DialogScript.h"
#include "support/Screenshot.h"
#include "support/TestFolders.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(CSelectDateTest, MonthModeStartsOnTheCurrentMonth)
{
    // The clock is fixed before the dialog is built, so Start::Today means May 2013 whenever the
    // test runs.
    FixedClock clock(QDateTime(QDate(2013, 5, 20), QTime(9, 0)));
    CSelectDate dialog(CSelectDate::MonthMode, CSelectDate::Start::Today);
    dialog.prompt = QStringLiteral("请选择预测的结束月份");
    DialogScript script;
    script.next([&](COwnDialog&) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("输入月份"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1113"))->text(), QStringLiteral("月份："));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1114"))->text(), dialog.prompt);
        EXPECT_EQ(dialog.DateField()->GetText(), QStringLiteral("2013-05"));
        dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    // A month comes back as its first day, although the clock stands on the 20th.
    EXPECT_EQ(dialog.date, CDateTime(2013, 5, 1));
}

TEST(CSelectDateTest, DayModeShowsTheGivenDateAndTakesTheMendedOne)
{
    CSelectDate dialog(CSelectDate::DayMode, CSelectDate::Start::GivenDate);
    dialog.date = CDateTime(2012, 2, 10);
    DialogScript script;
    script.next([&](COwnDialog&) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("输入日期"));
        CDateEdit* edit = dialog.DateField()->Edit();
        EXPECT_EQ(edit->text(), QStringLiteral("2012-02-10"));
        // Position 8 is where the day begins in 2012-02-10. Typing 31 there names a day February
        // does not have, and the date is mended to the last one it has, the 29th in the leap year
        // 2012.
        edit->setCursorPosition(8);
        QTest::keyClicks(edit, QStringLiteral("31"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.date, CDateTime(2012, 2, 29));
}

TEST(CSelectDateTest, CancelKeepsTheDate)
{
    CSelectDate dialog(CSelectDate::DayMode, CSelectDate::Start::GivenDate);
    dialog.date = CDateTime(2012, 2, 10);
    DialogScript script;
    script.next([&](COwnDialog&) {
        QTest::keyClicks(dialog.DateField()->Edit(), QStringLiteral("1999"));
        dialog.findChild<QPushButton*>(QStringLiteral("2"))->click();
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    // The typed year changed the field but must not reach date when the dialog is cancelled.
    EXPECT_EQ(dialog.date, CDateTime(2012, 2, 10));
}

// The prompt line is hidden when the caller sets none, after the dialog took its size: the
// dialog then ended in a blank strip its layout no longer asked for.
TEST(CSelectDateTest, TheDialogEndsAMarginBelowItsButtonsWithOrWithoutAPrompt)
{
    for (const QString& prompt : {QString(), QStringLiteral("请选择预测的结束月份")}) {
        CSelectDate dialog(CSelectDate::MonthMode, CSelectDate::Start::Today);
        dialog.prompt = prompt;
        DialogScript script;
        script.next([&](COwnDialog&) {
            // Posted layout requests are delivered first, since hiding the prompt line changes the
            // height the dialog needs.
            QCoreApplication::sendPostedEvents();
            QLayout* layout = dialog.layout();
            QPushButton* ok = dialog.findChild<QPushButton*>(QStringLiteral("1"));
            EXPECT_LE(dialog.height(), layout->totalSizeHint().height()) << prompt.toStdString();
            // QRect::bottom() is the last row inside the button, one less than top plus height,
            // hence the + 1.
            EXPECT_EQ(dialog.height(), ok->geometry().bottom() + 1 + layout->contentsMargins().bottom())
                << prompt.toStdString();
            saveScreenshot(&dialog, prompt.isEmpty() ? QStringLiteral("fit-select-date-without-prompt")
                                                     : QStringLiteral("fit-select-date-with-prompt"));
            ok->click();
        });
        dialog.DoModal();
    }
}
