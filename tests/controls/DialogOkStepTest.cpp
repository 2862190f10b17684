// The dialog base's OK: the store step decides whether the dialog closes, and one date rule
// refuses a year before 1900 with one message until the user changes the field.
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/OwnDialog.h"
#include "foundation/text/StringTable.h"

#include <QApplication>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A dialog with one date field and one year box whose store step takes both.
class DateDialog : public COwnDialog
{
public:
    explicit DateDialog(bool withDay)
    {
        auto* layout = new QVBoxLayout(this);
        field = new CDateEditEx(this);
        field->SetFormat(withDay, true, true, true);
        field->SetDate(CDateTime(2024, 5, 17));
        layout->addWidget(field);
        year = new QSpinBox(this);
        // The range starts at 0 so that the box accepts 1899 and the refusal comes from TakeYear.
        year->setRange(0, 9999);
        year->setValue(2024);
        layout->addWidget(year);
    }
    int stores = 0;
    bool refuse = false;
    CDateTime taken;
    int takenYear = 0;
    CDateEditEx* field;
    QSpinBox* year;

protected:
    bool Store() override
    {
        // The date field is taken first, and a refusal there ends the step before the year box is
        // looked at. The counter below therefore counts only the runs in which both values were
        // taken.
        if (!TakeDate(field, &taken) || !TakeYear(year, &takenYear))
            return false;
        ++stores;
        return !refuse;
    }
};

class NothingToStore : public COwnDialog
{
protected:
    // NoStore() lets OK close the dialog and makes StoresNothing() true, which tells such a dialog
    // from one that really stores something.
    bool Store() override { return NoStore(); }
};

// The focus checks need an active window, since QApplication::focusWidget() is null without one. A
// failed ASSERT here leaves only this helper; the calling test goes on.
void showActive(QWidget& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

void typeYear(CDateEditEx* field, const QString& digits)
{
    field->Edit()->setFocus();
    // The cursor goes to the front because the year comes first in the field; the four digits then
    // replace it and leave month and day alone.
    field->Edit()->setCursorPosition(0);
    QTest::keyClicks(field->Edit(), digits);
}

TEST(DialogOkStep, OkClosesOnlyWhenTheStoreStepSucceeds)
{
    DateDialog dialog(true);
    dialog.show();
    dialog.refuse = true;
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    // The refusing run was counted, so it was Store's own result that kept the dialog open, not a
    // refused date.
    EXPECT_EQ(dialog.stores, 1);
    EXPECT_FALSE(dialog.StoresNothing());
    dialog.refuse = false;
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));

    NothingToStore plain;
    plain.show();
    plain.accept();
    EXPECT_FALSE(plain.isVisible());
    EXPECT_TRUE(plain.StoresNothing());
}

struct EarlyCase
{
    const char* name;
    bool withDay;
    const char* typed;  // over the year
    const char* shown;  // what the field shows after the refusal
};
void PrintTo(const EarlyCase& c, std::ostream* os) { *os << c.name; }

class EarlyYearRefusal : public ::testing::TestWithParam<EarlyCase>
{
};

// Typing 1899 over 2024-05-17 and pressing OK leaves 1900-05-17 in the field with the year
// selected. The corrected text alone doesn't count as an answer: the second press is refused too,
// although the field then shows a permitted year.
TEST_P(EarlyYearRefusal, IsSaidAtEveryOkUntilTheYearIsTypedAgain)
{
    const EarlyCase c = GetParam();
    MessageBoxScript boxes;
    DateDialog dialog(c.withDay);
    showActive(dialog);
    typeYear(dialog.field, QString::fromLatin1(c.typed));
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        // One box per press: the count equals the press number, so a silent refusal or a doubled
        // message fails here.
        ASSERT_EQ(boxes.shown().size(), press);
        // The first check fixes the wording, the second that the dialog's string id leads to the
        // same text.
        EXPECT_EQ(boxes.last().text, QStringLiteral("日期的年份不能早于1900年，请重新输入！"));
        EXPECT_EQ(boxes.last().text, LoadStringText(COwnDialog::EarlyYearText));
        EXPECT_EQ(dialog.field->GetText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(QApplication::focusWidget(), dialog.field->Edit());
        EXPECT_EQ(dialog.field->Edit()->selectedText(), QStringLiteral("1900"));
    }
    EXPECT_EQ(dialog.stores, 0);
    // The year typed again, even the one the field shows, is the user's and is taken.
    typeYear(dialog.field, QStringLiteral("1900"));
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.taken.GetYear(), 1900);
}

// The name generator supplies the test names, which googletest requires to be unique and made of
// letters, digits or underscores. The last case has no day part, so its field shows 1900-05.
INSTANTIATE_TEST_SUITE_P(, EarlyYearRefusal,
                         ::testing::Values(EarlyCase{"Day1899", true, "1899", "1900-05-17"},
                                           EarlyCase{"Day1800", true, "1800", "1900-05-17"},
                                           EarlyCase{"YearZero", true, "0000", "1900-05-17"},
                                           EarlyCase{"Month1899", false, "1899", "1900-05"}),
                         [](const ::testing::TestParamInfo<EarlyCase>& info) { return std::string(info.param.name); });

TEST(DialogOkStep, APickedOrSetDateEndsTheRefusal)
{
    MessageBoxScript boxes;
    DateDialog dialog(true);
    dialog.show();
    typeYear(dialog.field, QStringLiteral("1899"));
    dialog.accept();
    ASSERT_TRUE(dialog.isVisible());
    // Setting a date from code ends the refusal just as typing does, so the next OK takes 1950
    // without any key being pressed.
    dialog.field->SetDate(CDateTime(1950, 1, 2));
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.taken, CDateTime(1950, 1, 2));
}

// The date field holds a valid 2024 date, so Store gets past TakeDate and TakeYear does the
// refusing. Unlike the date field, the box keeps the typed 1899 instead of changing it to 1900.
TEST(DialogOkStep, AYearBoxRefusesAnEarlyYearAsTyped)
{
    MessageBoxScript boxes;
    DateDialog dialog(true);
    showActive(dialog);
    dialog.year->setFocus();
    dialog.year->selectAll();
    QTest::keyClicks(dialog.year, QStringLiteral("1899"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes.last().text, LoadStringText(COwnDialog::EarlyYearText));
    EXPECT_EQ(dialog.year->text(), QStringLiteral("1899"));
    EXPECT_TRUE(dialog.year->hasFocus());
    EXPECT_EQ(dialog.stores, 0);
}

} // namespace
