/*
 * Types into a date field and picks dates from its pop-ups, then compares the field's text with
 * the expected date. Depending on SetFormat, opening the field brings up a grid of days or one of
 * months; a picker is null until its first opening. Inside it, keys and mouse move a highlight,
 * Return or a click on a day writes the choice to the field, and Escape leaves the field as it
 * was. FixedClock sets the current day where the result depends on it.
 */
#include "controls/dates/CDateEditEx.h"
#include "controls/dates/CSelectDayWnd.h"
#include "controls/dates/CSelectMonthWnd.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Holds one field in an active window. The window owns the field, and it must be active before
// setFocus() so that keys reach the field.
struct FieldWindow
{
    QWidget window;
    CDateEditEx* field;

    FieldWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        field = new CDateEditEx(&window);
        layout->addWidget(field);
        layout->addStretch();
        window.resize(260, 60);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }
};

// The window with its open pop-up drawn over it, as the user sees them.
void saveWithPopup(QWidget* window, QWidget* popup, const QString& name)
{
    // Both rects are in screen coordinates, so their union covers window and pop-up wherever they
    // stand, and subtracting its top-left corner turns each position into one within the image.
    const QRect windowRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect popupRect = popup->geometry();
    const QRect all = windowRect.united(popupRect);
    QImage image(all.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(windowRect.topLeft() - all.topLeft(), window->grab());
    painter.drawPixmap(popupRect.topLeft() - all.topLeft(), popup->grab());
    painter.end();
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    image.save(QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(name + QStringLiteral(".png")));
}
} // namespace

TEST(CDateEditExTest, KeysOpenTheDayPickerAndCommitADay)
{
    FixedClock clock(QDateTime(QDate(2012, 5, 17), QTime(9, 0)));
    FieldWindow w;
    w.field->SetDate(CDateTime(2012, 1, 31));
    QTest::keyClick(w.field->Edit(), Qt::Key_F4);
    CSelectDayWnd* picker = w.field->DayPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), picker);
    // The pop-up is 220 by 150 pixels, flush with the field's right edge and hanging from its
    // bottom.
    EXPECT_EQ(picker->geometry(), QRect(w.field->mapToGlobal(QPoint(w.field->width() - 220, w.field->height())),
                                        QSize(220, 150)));
    saveWithPopup(&w.window, picker, QStringLiteral("date_field_day_picker"));

    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup, Qt::Key_PageDown); // February: 31 becomes 29
    EXPECT_EQ(picker->Model().Day(), 29);
    // One row up is a week, 29 to 22, and Left takes it to the 21st.
    QTest::keyClick(popup, Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Left);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(w.field->GetText(), QStringLiteral("2012-02-21"));

    // Escape closes without a change.
    QTest::keyClick(w.field->Edit(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(picker->isVisible());
    QTest::keyClick(picker, Qt::Key_Right);
    QTest::keyClick(picker, Qt::Key_Escape);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(w.field->GetText(), QStringLiteral("2012-02-21"));
}

TEST(CDateEditExTest, AClickOnADayCellCommitsItWithSnapping)
{
    FieldWindow w;
    // Under mode 4 both 1 March, set from code, and 10 March, clicked below, end up as 31 March.
    w.field->SetSnapMode(4);
    w.field->SetDate(CDateTime(2012, 3, 1));
    EXPECT_EQ(w.field->GetText(), QStringLiteral("2012-03-31"));
    QSignalSpy picked(w.field, &CDateEditEx::datePicked);
    QTest::mouseClick(w.field, Qt::LeftButton, {}, QPoint(w.field->width() - 8, w.field->height() / 2));
    CSelectDayWnd* picker = w.field->DayPicker();
    ASSERT_TRUE(picker && picker->isVisible());
    const QPoint tenth = picker->Model().DayCell(10).center();
    QTest::mouseMove(picker, tenth);
    EXPECT_EQ(picker->Model().HotDay(), 10);
    QTest::mouseClick(picker, Qt::LeftButton, {}, tenth);
    // The pick is reported once even though snapping leaves the text as it was.
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(w.field->GetText(), QStringLiteral("2012-03-31"));
}

TEST(CDateEditExTest, ReleasingOutsideTheDaysChoosesNothing)
{
    FieldWindow w;
    w.field->SetDate(CDateTime(2012, 3, 5));
    w.field->DropDown();
    CSelectDayWnd* picker = w.field->DayPicker();
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(110, 12)); // the title
    EXPECT_TRUE(picker->isVisible());
    QTest::keyClick(picker, Qt::Key_Escape);
    EXPECT_EQ(w.field->GetText(), QStringLiteral("2012-03-05"));
}

TEST(CDateEditExTest, EmptyDateOpensOnTodayAndTextClicksOpenNothing)
{
    FixedClock clock(QDateTime(QDate(2013, 7, 9), QTime(9, 0)));
    FieldWindow w;
    // The mask has 1 where a digit goes and 0 where the hyphen stays. The zeros are no valid date,
    // so the picker falls back to the clock's day.
    w.field->SetMaskText(QStringLiteral("1111011011"), QStringLiteral("0000-00-00"));
    QTest::mouseClick(w.field, Qt::LeftButton, {}, QPoint(3, w.field->height() / 2));
    EXPECT_EQ(w.field->DayPicker(), nullptr);
    w.field->DropDown();
    CSelectDayWnd* picker = w.field->DayPicker();
    EXPECT_EQ(picker->Model().Year(), 2013);
    EXPECT_EQ(picker->Model().Month(), 7);
    EXPECT_EQ(picker->Model().Day(), 9);
    // Today was just a starting point for the picker; closing without a choice leaves the zeros in
    // place.
    QTest::keyClick(picker, Qt::Key_Escape);
    EXPECT_EQ(w.field->GetText(), QStringLiteral("0000-00-00"));
}

TEST(CDateEditExTest, MonthModeOpensTheMonthGrid)
{
    FieldWindow w;
    w.field->SetFormat(false, true, true, true);
    w.field->SetDate(CDateTime(2012, 8, 20));
    EXPECT_EQ(w.field->GetText(), QStringLiteral("2012-08"));
    QTest::keyClick(w.field->Edit(), Qt::Key_F4);
    CSelectMonthWnd* picker = w.field->MonthPicker();
    ASSERT_TRUE(picker && picker->isVisible());
    EXPECT_EQ(w.field->DayPicker(), nullptr);
    EXPECT_EQ(picker->Model().Month(), 8);
    saveWithPopup(&w.window, picker, QStringLiteral("date_field_month_picker"));
    QTest::keyClick(picker, Qt::Key_PageDown); // a new year highlights the chosen month again
    // A row of the grid holds four months, so Down goes from 8 to 12.
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(w.field->GetText(), QStringLiteral("2013-12"));
    CDateTime date;
    EXPECT_TRUE(w.field->GetDate(&date));
    // The format has no day, so the 20 set at the start is gone and the date comes back with day
    // 1.
    EXPECT_EQ(date, CDateTime(2013, 12, 1));
}

TEST(CDateEditExTest, TypingGoesToTheInnerEdit)
{
    FieldWindow w;
    w.field->SetDate(CDateTime(2012, 5, 17));
    CDateEdit* edit = w.field->Edit();
    EXPECT_EQ(edit->objectName(), QStringLiteral("500"));
    EXPECT_TRUE(edit->hasFocus());
    QSignalSpy refused(edit, &CDateEdit::keyRefused);
    edit->setCursorPosition(5);
    // The caret is on the month's first digit: 1 turns 05 into 15, and 9 is then refused, leaving
    // the text alone. A month of 15 may stand while the user is typing.
    QTest::keyClicks(edit, QStringLiteral("19"));
    EXPECT_EQ(edit->text(), QStringLiteral("2012-15-17"));
    EXPECT_EQ(refused.count(), 1);
    edit->setCursorPosition(2);
    // With the caret inside the year, Up raises that part by one and selects it.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), QStringLiteral("2013-15-17"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("2013"));
    QTest::keyClicks(edit, QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("2013-15-17"));
    CDateTime date;
    // GetDate() brings the month back into range, 15 to 12, and also writes the corrected date
    // into the edit.
    EXPECT_TRUE(w.field->GetDate(&date));
    EXPECT_EQ(date, CDateTime(2013, 12, 17));
    EXPECT_EQ(edit->text(), QStringLiteral("2013-12-17"));
}
