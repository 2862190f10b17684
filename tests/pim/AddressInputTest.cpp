// The record editor driven offscreen: saving, rights, keys and lunar dates.
#include "pim/AddressSchema.h"
#include "pim/ui/AddressDateField.h"
#include "pim/ui/CAddressColWnd.h"
#include "pim/ui/CAddressInput.h"

#include "controls/buttons/ButtonST.h"
#include "controls/fields/CComboEx.h"
#include "controls/dates/CDateEdit.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/db/PlainMessage.h"
#include "support/FaultyVfs.h"
#include "support/Screenshot.h"
#include "support/Typing.h"
#include "controls/fields/CComboPopupWnd.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Opens the real CAddressInput dialog on a test database and works it as a user would, by clicks,
// keys and typed text. A test queues a step in a DialogScript, then calls DoModal; the step runs
// while the dialog is open and has to close it, or DoModal would not return. What was stored is
// then read back by SQL or in a second dialog, and message boxes and plain messages are compared
// with what the recorders caught. Later tests use the lunar calendar functions to find dates that
// are hard to keep, and measure whether the lunar boxes show their texts whole.
const QString Name = QStringLiteral("Name");

// Keys and focus go to the active window only.
void activate(QWidget& window)
{
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}
const QString Birthday = QStringLiteral("Birthday");

// Sets up user 1 with a share filter that lets through the records of persons 1 and 2, so a record
// of person 2 can be opened while the right to change it still depends on the share flag.
class AddressInputTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(schema.LoadColumnDefinitions());
        session.currentUser = 1;
        session.shareFilter = [](int) { return QStringLiteral("(Person_No=1 OR Person_No=2)"); };
        // Captures this, not the value, so a test can change ownerShareFlag between two dialogs
        // and the same session answers differently.
        session.shareFlag = [this](int, int) { return ownerShareFlag; };
    }
    QLineEdit* edit(CAddressInput& dialog, const QString& column) const
    {
        // The cast gives null when the column's control is of another kind, and callers use the
        // result unchecked, so ask for text columns here and date columns in date().
        return qobject_cast<QLineEdit*>(dialog.Editor()->ControlOf(column));
    }
    AddressDateField* date(CAddressInput& dialog, const QString& column) const
    {
        return qobject_cast<AddressDateField*>(dialog.Editor()->ControlOf(column));
    }
    // One text per record in the order of their numbers, as name/category/owner: 甲 in category 3
    // owned by user 1 reads 甲/3/1.
    QStringList persons() const
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Name, ClassID, Person_No FROM Address ORDER BY Address_No"));
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append(QStringLiteral("%1/%2/%3").arg(rs.GetString("Name")).arg(rs.GetLong("ClassID")).arg(rs.GetLong("Person_No")));
        return out;
    }
    AddressSchema schema;
    PimSession session;
    // Returned for every owner and user asked about; the rights test sees 1 leave OK disabled and
    // 2 enable it.
    int ownerShareFlag = 0;
    MessageBoxScript boxes;
};

TEST_F(AddressInputTest, SaveAndNewTwiceAddsTwoPersonsAndKeepsTheCategory)
{
    CAddressInput dialog(schema.Fields(), false, session);
    QList<int> saved;
    QObject::connect(&dialog, &CAddressInput::recordSaved, [&](int no) { saved.append(no); });
    DialogScript script;
    // Queued before DoModal, which blocks until this step has closed the dialog.
    script.next([&](COwnDialog&) {
        activate(dialog);
        EXPECT_EQ(dialog.size(), QSize(560, 220 + 60)); // seven rows of shipped fields
        EXPECT_EQ(QApplication::focusWidget(), edit(dialog, Name));
        // List index 2 is stored as category 3, which is the 3 in the expected 甲/3/1; index and
        // stored number are not the same thing.
        dialog.Editor()->GetCategoryCombo()->SetCurSel(2); // 朋友
        edit(dialog, Name)->setText(QStringLiteral("甲"));
        edit(dialog, QStringLiteral("Mobile"))->setText(QStringLiteral("13800000000"));
        saveScreenshot(&dialog, QStringLiteral("address_input_solar"));
        dialog.SaveAndNewButton()->click();
        EXPECT_TRUE(edit(dialog, Name)->text().isEmpty());
        EXPECT_TRUE(edit(dialog, QStringLiteral("Mobile"))->text().isEmpty());
        edit(dialog, Name)->setText(QStringLiteral("乙"));
        dialog.SaveAndNewButton()->click();
        // Saving clears the name and the mobile number but keeps the category, so 乙 gets category
        // 3 without choosing it again.
        EXPECT_EQ(dialog.Editor()->GetCategoryCombo()->GetCurSel(), 2);
        dialog.CancelButton()->click();
    });
    // The result tells only how the dialog was closed: two records were saved, yet Cancel ends it
    // with IDCANCEL. The saves are reported by recordSaved.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(saved.size(), 2);
    EXPECT_EQ(persons(), (QStringList{QStringLiteral("甲/3/1"), QStringLiteral("乙/3/1")}));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("数据添加成功，请继续输入。"));
}

TEST_F(AddressInputTest, AnotherUsersRecordWithoutTheRightCanOnlyBeRead)
{
    // The record belongs to person 2 while the session's user is 1, so the right to change it has
    // to come from the share flag.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Address (Address_No, Person_No, ClassID, Name) VALUES (5, 2, 1, '丙')")));
    ownerShareFlag = 1;
    {
        // The inner block destroys this dialog and its script before the second pair is made with
        // the other flag.
        CAddressInput dialog(schema.Fields(), true, session);
        dialog.m_nAddressNo = 5;
        DialogScript script;
        script.next([&](COwnDialog&) {
            EXPECT_EQ(edit(dialog, Name)->text(), QStringLiteral("丙"));
            EXPECT_FALSE(dialog.OkButton()->isEnabled());
            EXPECT_FALSE(dialog.SaveAndNewButton()->isVisible());
            EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("确定(&O)"));
            dialog.CancelButton()->click();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }

    ownerShareFlag = 2;
    CAddressInput allowed(schema.Fields(), true, session);
    allowed.m_nAddressNo = 5;
    DialogScript again;
    again.next([&](COwnDialog&) {
        EXPECT_TRUE(allowed.OkButton()->isEnabled());
        edit(allowed, Name)->setText(QStringLiteral("丙二"));
        allowed.OkButton()->click();
    });
    EXPECT_EQ(allowed.DoModal(), IDOK);
    // The owner is still 2 although user 1 saved the change.
    EXPECT_EQ(persons(), QStringList{QStringLiteral("丙二/1/2")});
}

// A stored name longer than its field is shown whole and refused at OK in words, never cut;
// typed, an emoji as the name's last character stays whole and is stored.
TEST_F(AddressInputTest, ANameIsNeverCutAndAnEmojiAtItsLimitStaysWhole)
{
    // Five over the limit of 50, and put in by SQL because the field itself would not take so long
    // a text from the keyboard.
    const QString longName = QStringLiteral("长").repeated(55);
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Address (Address_No, Person_No, ClassID, Name) VALUES (6, 1, 1, %s)"),
                           {SqlArg::Text(longName)}));
    // This character lies outside the basic plane and takes two QChar units. With 49 characters
    // before it the name has 50 characters but 51 units, so a limit counted in units would cut it
    // in half or refuse it.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    PlainMessageRecorder plain;
    CAddressInput dialog(schema.Fields(), true, session);
    dialog.m_nAddressNo = 6;
    DialogScript script;
    script.next([&](COwnDialog&) {
        activate(dialog);
        QLineEdit* name = edit(dialog, Name);
        EXPECT_EQ(name->text(), longName);
        dialog.OkButton()->click(); // unchanged: refused, not cut
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(plain.texts().size(), 1);
        EXPECT_EQ(plain.texts().at(0), QStringLiteral("“姓名”最多只能有50个字，现在有55个字，没有保存。请改短后再试。"));
        EXPECT_EQ(name->text(), longName);

        name->setFocus();
        name->selectAll();
        // The emoji is the 50th character and must be taken whole; 多 would be the 51st and must be
        // dropped.
        TypeCharacters(name, QStringLiteral("短").repeated(49) + smile + QStringLiteral("多"));
        EXPECT_EQ(name->text(), QStringLiteral("短").repeated(49) + smile);
        dialog.OkButton()->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Still the one message from the first OK, so the second OK was accepted without complaint.
    EXPECT_EQ(plain.texts().size(), 1);
    EXPECT_EQ(persons(), QStringList{QStringLiteral("短").repeated(49) + smile + QStringLiteral("/1/1")});
}

TEST_F(AddressInputTest, TabInTheSecondDateFieldGoesToItsOwnCalendarChoice)
{
    // Gives the dialog a second date field beside the birthday. With only one, a Tab that went to
    // the wrong row's choice could not be noticed.
    ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("纪念日"), AddressField::DateType));
    // The column name is generated, so it is taken from the end of the list, where the new field
    // was appended.
    const QString anniversary = schema.Fields().last().ColName;
    CAddressInput dialog(schema.Fields(), false, session);
    DialogScript script;
    script.next([&](COwnDialog&) {
        activate(dialog);
        CAddressColWnd* editor = dialog.Editor();
        // Focus goes to the inner edit of the date control, since that is the widget which
        // receives the keys.
        QWidget* second = date(dialog, anniversary)->SolarEdit()->Edit();
        second->setFocus();
        QTest::keyClick(second, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), editor->SolarRadioOf(anniversary));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), second);
        // Enter on the first date goes to the first date's choice.
        QWidget* first = date(dialog, Birthday)->SolarEdit()->Edit();
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), editor->SolarRadioOf(Birthday));
        // Shift+Tab on the first row is left to the dialog.
        QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        edit(dialog, Name)->setFocus();
        EXPECT_FALSE(editor->HandleNavigationKey(&backtab));
        dialog.CancelButton()->click();
    });
    dialog.DoModal();
}

TEST_F(AddressInputTest, AMistypedDateIsRefusedNotSavedAsNoDate)
{
    CAddressInput dialog(schema.Fields(), false, session);
    DialogScript script;
    script.next([&](COwnDialog&) {
        activate(dialog);
        edit(dialog, Name)->setText(QStringLiteral("丁"));
        // The mask has 1 for a digit and 0 for a separator, ten places for ten characters. The
        // text is well formed but 30 February does not exist, so the date has to be judged as a
        // whole and not digit by digit.
        date(dialog, Birthday)->SolarEdit()->SetMaskText(QStringLiteral("1111011011"), QStringLiteral("2012-02-30"));
        dialog.OkButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        // The refusal also puts the focus back into the faulty field.
        EXPECT_EQ(QApplication::focusWidget(), date(dialog, Birthday)->SolarEdit()->Edit());
        dialog.CancelButton()->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(persons().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("生日的日期输入有误，请重新输入。"));
}

TEST_F(AddressInputTest, AnEmptyNameIsAskedFor)
{
    CAddressInput dialog(schema.Fields(), false, session);
    DialogScript script;
    script.next([&](COwnDialog&) {
        dialog.OkButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.CancelButton()->click();
    });
    dialog.DoModal();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("姓名必须要输入，请输入！"));
}

TEST_F(AddressInputTest, AFailedSaveKeepsTheDialogOpenAndSaysNothingOfSuccess)
{
    // The file layer is chosen first and the database opened again after it, so that the
    // connection runs through the one that can be made to fail.
    SetDatabaseVfsForTesting(FaultyVfs::name());
    ASSERT_TRUE(OpenDatabase(-1));
    PlainMessageRecorder plain;
    CAddressInput dialog(schema.Fields(), false, session);
    QList<int> saved;
    QObject::connect(&dialog, &CAddressInput::recordSaved, [&](int no) { saved.append(no); });
    DialogScript script;
    script.next([&](COwnDialog&) {
        edit(dialog, Name)->setText(QStringLiteral("戊"));
        // Switched on only now, when the dialog is already open, so that the save is what fails;
        // it is switched off again before the dialog is used further.
        FaultyVfs::failFrom(1);
        dialog.SaveAndNewButton()->click();
        FaultyVfs::reset();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(edit(dialog, Name)->text(), QStringLiteral("戊")); // the input stays
        dialog.CancelButton()->click();
    });
    dialog.DoModal();
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty()); // no 134
    ASSERT_FALSE(plain.texts().isEmpty());
    EXPECT_TRUE(plain.texts().first().startsWith(QStringLiteral("数据库操作失败")));
}

TEST_F(AddressInputTest, LunarBirthdaysOnThirtiethAndInALeapMonthComeBackUnchanged)
{
    // Looks for a year whose second lunar month has 30 days. As a Gregorian date 30 February is
    // impossible, so the lunar parts cannot be kept by packing them into an ordinary date.
    int year = 1990;
    while (GetLunarMonthDays(year, 2) != 30)
        ++year;
    int leapYear = 1990;
    while (GetLunarLeapMonth(leapYear) == 0)
        ++leapYear;
    const int leap = GetLunarLeapMonth(leapYear);
    // A negative month stands for the leap month of that number. Day 29 needs no check, since a
    // lunar month has 29 or 30 days.
    for (const LunarDate lunar : {LunarDate{year, 2, 30}, LunarDate{leapYear, -leap, 29}}) {
        CAddressInput dialog(schema.Fields(), false, session);
        // Held by pointer so that it can be destroyed before the second script of the same round
        // is made.
        auto script = std::make_unique<DialogScript>();
        script->next([&](COwnDialog&) {
            edit(dialog, Name)->setText(QStringLiteral("农历生日"));
            dialog.Editor()->LunarRadioOf(Birthday)->click();
            date(dialog, Birthday)->ChooseLunarDate(lunar);
            EXPECT_EQ(date(dialog, Birthday)->ChosenLunarDate(), lunar);
            // True in the first round only, as even a leap second month would be -2; one picture
            // is enough.
            if (lunar.month == 2)
                saveScreenshot(&dialog, QStringLiteral("address_input_lunar"));
            dialog.OkButton()->click();
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        script.reset();

        CAddressInput shown(schema.Fields(), true, session);
        // The first dialog was opened for a new record, and its number is filled in by the save.
        shown.m_nAddressNo = dialog.m_nAddressNo;
        DialogScript again;
        again.next([&](COwnDialog&) {
            EXPECT_TRUE(shown.Editor()->LunarRadioOf(Birthday)->isChecked());
            EXPECT_EQ(date(shown, Birthday)->ChosenLunarDate(), lunar);
            shown.CancelButton()->click();
        });
        shown.DoModal();
    }
}

TEST(AddressDateFieldTest, LunarChoiceOffersTheYearsLeapMonthAndTheMonthsLength)
{
    AddressDateField field;
    int leapYear = 2000;
    while (GetLunarLeapMonth(leapYear) == 0)
        ++leapYear;
    const int leap = GetLunarLeapMonth(leapYear);
    // Starts without a date and in lunar mode, so the lunar lists are built by the choice that
    // follows.
    field.SetDate(QDate(), false);
    field.ChooseLunarDate({leapYear, -leap, 1});
    // Twelve months and the leap month make 13 entries; the plain year below has 12.
    EXPECT_EQ(field.MonthCombo()->GetCount(), 13);
    EXPECT_EQ(field.DayCombo()->GetCount(), GetLunarMonthDays(leapYear, -leap));
    // A year without that leap month falls back to its first month, keeping the day.
    int plain = leapYear + 1;
    while (GetLunarLeapMonth(plain) != 0)
        ++plain;
    field.ChooseLunarDate({plain, 1, 29});
    EXPECT_EQ(field.MonthCombo()->GetCount(), 12);
    QDate out;
    ASSERT_TRUE(field.GetDate(&out));
    EXPECT_EQ(SolarToLunarDate(CDateTime::FromQDate(out)), (LunarDate{plain, 1, 29}));
    // Gregorian again: the same day.
    ASSERT_TRUE(field.SetSolar(true));
    QDate solar;
    ASSERT_TRUE(field.GetDate(&solar));
    EXPECT_EQ(solar, out);
    // A day before the lunar table cannot be shown as lunar.
    field.SetDate(QDate(1900, 1, 2), true);
    EXPECT_FALSE(field.SetSolar(false));
    EXPECT_TRUE(field.IsSolar());
}
} // namespace

namespace {

// The lunar month box cut "十一月" and the day list's scroll bar covered its texts.
TEST_F(AddressInputTest, LunarBoxesAndTheirListsShowTheirTextsWhole)
{
    CAddressInput dialog(schema.Fields(), false, session);
    DialogScript script;
    script.next([&](COwnDialog&) {
        dialog.Editor()->LunarRadioOf(Birthday)->click();
        // The eleventh month has one of the longer names, and day 29 is also a text of more than
        // one character, so tight boxes would show here.
        date(dialog, Birthday)->ChooseLunarDate({1990, 11, 29});
        QCoreApplication::sendPostedEvents(); // the layout request the new items made
        for (CComboEx* box : {date(dialog, Birthday)->YearCombo(), date(dialog, Birthday)->MonthCombo(),
                              date(dialog, Birthday)->DayCombo()}) {
            const QFontMetrics metrics(box->font());
            EXPECT_LE(metrics.horizontalAdvance(box->GetCurText()), box->TextRect().width())
                << box->GetCurText().toStdString();
        }
        saveScreenshot(&dialog, QStringLiteral("fit-address-lunar-boxes"));
        CComboEx* day = date(dialog, Birthday)->DayCombo();
        day->DropDown();
        CComboPopupWnd* list = day->Popup();
        ASSERT_TRUE(list->isVisible());
        // Without a scroll bar the comparison below would have nothing to prove, so the list must
        // really scroll.
        ASSERT_TRUE(list->Layout().scrolls());
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < day->GetCount(); ++i) {
            QString text;
            day->GetLBText(i, text);
            // Each text starts at the left edge of the text area and has to end no further right
            // than where the scroll bar begins.
            EXPECT_LE(list->Layout().textRect.left() + metrics.horizontalAdvance(text), list->Layout().barRect.left())
                << text.toStdString();
        }
        saveScreenshot(list, QStringLiteral("fit-address-lunar-day-list"));
        // The popup is closed before the dialog it belongs to.
        list->hide();
        dialog.CancelButton()->click();
    });
    dialog.DoModal();
}

} // namespace
