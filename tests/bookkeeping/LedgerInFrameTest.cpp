/*
 * Drives the ledger panel inside the application frame on the sample book, through the frame's
 * numbered commands, scripted dialogs and mouse events sent to the task pane. The checks read what
 * the user would see: the row keys and texts of the list, the caption and the pane's items.
 * Besides the contents of the views, they cover how the chosen months and a search survive a
 * change of view and the steps back and forward in the history.
 */
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/CSelectChargeup.h"
#include "bookkeeping/ui/CSelectScope.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/fields/CNumberEdit.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "shell/HistoryEntry.h"
#include "shell/TestFrame.h"
#include "support/Screenshot.h"
#include "SampleBookFrame.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>
#include <QApplication>
#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>

namespace {

// The sample database in the real frame after logon, with today in March 2026: the sample's
// September 2008 is reached through the caption link's range dialog.
class LedgerInFrameTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        openSample(QDateTime(QDate(2026, 3, 14), QTime(10, 0)), {1360, 720});
        logOn();
    }
    // Looked up anew on each call, because a history step can replace the panel. The result is
    // null while another kind of panel, such as the home page, is current.
    CCtrlWndAccountEasy* ledger() { return qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()); }
    // The caption link with the months chosen in the range dialog.
    void chooseMonths(const CDateTime& from, const CDateTime& to)
    {
        // The step must be queued before the command, which opens the range dialog modally and
        // returns after it has closed.
        DialogScript dialogs;
        dialogs.next([&](COwnDialog& dialog) {
            auto& scope = static_cast<CSelectScope&>(dialog);
            scope.FromField()->SetDate(from);
            scope.ToField()->SetDate(to);
            saveScreenshot(&scope, QStringLiteral("ledger-range-dialog"));
            scope.accept();
        });
        frame.ExecuteCommand(CCtrlWndAccountEasy::ChangeRangeCommand);
        // Proves that the dialog did open; otherwise the step would not have run and the old range
        // would remain.
        EXPECT_EQ(dialogs.ran(), QStringList{"CSelectScope"});
    }
    // The keys of the rows in list order. They identify entries and sum rows independently of the
    // displayed texts.
    QStringList keys()
    {
        QStringList out;
        for (int r = 0; r < ledger()->List()->GetItemCount(); ++r)
            out << ledger()->List()->GetItemData(r);
        return out;
    }
    CaptionInfo caption()
    {
        CaptionInfo info;
        ledger()->GetCaption(&info);
        return info;
    }

};

TEST_F(LedgerInFrameTest, TheFinanceMenuOpensTheLedgerAndTheRangeLinkShowsTheSampleMonth)
{
    frame.ExecuteCommand(32900);
    ASSERT_NE(ledger(), nullptr);
    EXPECT_EQ(ledger()->CurrentView(), 32900);
    EXPECT_EQ(caption().subtitle, QStringLiteral("日期范围：2026年3月 - 2026年3月"));
    EXPECT_EQ(caption().text, QStringLiteral("(更改)"));
    EXPECT_EQ(keys().first(), QStringLiteral("0"));
    // An entry of September 2008 must not show while the range is still March 2026.
    EXPECT_FALSE(keys().contains(QStringLiteral("200809016")));

    chooseMonths(CDateTime(2008, 9, 1), CDateTime(2008, 9, 1));
    EXPECT_EQ(ledger()->Range().kind(), LedgerRange::Chosen);
    EXPECT_EQ(caption().subtitle, QStringLiteral("日期范围：2008年9月 - 2008年9月"));
    // Income, expenses, and the rows generated from a sale, a withdrawal and a card repayment;
    // none from a sale at cost or a repayment without interest.
    for (const char* key : {"0", "200809016", "200809063", "-200809064", "-200809075", "-200809076", "-200809081",
                            "200809", "200899", "99"})
        EXPECT_TRUE(keys().contains(QLatin1String(key))) << key;
    // A leading minus marks a row generated from the voucher of that number: -200809075 belongs to
    // voucher 200809075, which view 32906 lists under its positive key. The last key here is an
    // ordinary entry that belongs to view 32901, as the loop below shows.
    for (const char* key : {"-200809077", "-200809082", "200809066"})
        EXPECT_FALSE(keys().contains(QLatin1String(key))) << key;
    saveScreenshot(&frame, QStringLiteral("ledger-32900-sample"));

    // Every view of "日常记账" shows the sample's entries of its kind in the chosen month.
    const std::pair<int, const char*> views[] = {{32901, "200809066"}, {32902, "200809068"}, {32903, "200809067"},
                                                 {32904, "200809069"}, {32905, "200809071"}, {32906, "200809075"},
                                                 {32908, "200809078"}, {32907, "200809009,101"}};
    // The range is chosen only once, above. The caption check in each round shows that switching
    // views keeps it.
    for (const auto& [view, key] : views) {
        frame.ExecuteCommand(view);
        ASSERT_EQ(ledger()->CurrentView(), view);
        EXPECT_TRUE(keys().contains(QLatin1String(key))) << view;
        // View 32907 is left out of the caption check. Its key also differs, with a second part
        // after the comma.
        if (view != 32907) {
            EXPECT_EQ(caption().subtitle, QStringLiteral("日期范围：2008年9月 - 2008年9月")) << view;
        }
        if (view == 32906 || view == 32908)
            saveScreenshot(&frame, QStringLiteral("ledger-%1-sample").arg(view));
    }
}

TEST_F(LedgerInFrameTest, ThePanesRangeChoiceAndTheHistoryKeepTheRange)
{
    frame.ExecuteCommand(32908);
    chooseMonths(CDateTime(2008, 9, 1), CDateTime(2008, 9, 1));
    // Leaves the ledger for the home page, so that the step back has to restore both the view and
    // the range.
    frame.ExecuteCommand(32850);
    frame.ExecuteCommand(32757); // back: a new panel, the step's range
    ASSERT_NE(ledger(), nullptr);
    EXPECT_EQ(ledger()->CurrentView(), 32908);
    EXPECT_EQ(ledger()->Range().firstMonth(), 200809);
    EXPECT_TRUE(keys().contains(QStringLiteral("200809081")));

    // "显示当月的数据" in the task pane.
    PaneItem* group = ledger()->FindItem(nullptr, CCtrlWndAccountEasy::RangePosition);
    ASSERT_NE(group, nullptr);
    // Items are found by id within their group, and the id of a range choice is its LedgerRange
    // kind.
    PaneItem* thisMonth = ledger()->FindItem(group, LedgerRange::ThisMonth);
    ASSERT_NE(thisMonth, nullptr);
    EXPECT_EQ(thisMonth->text, QStringLiteral("显示当月的数据"));
    // Created before the click, so that it is already connected when the load is announced.
    QSignalSpy loaded(ledger(), &CCtrlWndAccountEasy::ledgerLoaded);
    // The item's rectangle is in the coordinates of the scrolled content, while mouse events need
    // those of the widget. With a centre at 500 and an offset of 120, the click has to go to 380.
    const QPoint at = thisMonth->rect.center() - QPoint(0, ledger()->scrollOffset());
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Follows Qt's rules for mouse events: a move names no button, and a release no longer
        // lists the released button among those held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), ledger()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(ledger(), &event);
    }
    // The wait counts only signals that arrive after it has begun, so the load has to finish from
    // the event loop and not within the release event. It gives up after two seconds.
    ASSERT_TRUE(loaded.wait(2000));
    EXPECT_EQ(ledger()->Range().kind(), LedgerRange::ThisMonth);
    EXPECT_EQ(caption().subtitle, QStringLiteral("日期范围：2026年3月 - 2026年3月"));
    EXPECT_FALSE(keys().contains(QStringLiteral("200809081")));
}
TEST_F(LedgerInFrameTest, TheSearchFindsEntriesByTextAndAmountAndTheHistoryRepeatsIt)
{
    frame.ExecuteCommand(32900);
    ASSERT_NE(ledger(), nullptr);
    EXPECT_TRUE(frame.QueryCommandState(709).enabled);
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        // The controls are found by their object names, which are numbers written as text, so
        // these must match the names the dialog gives them.
        dialog.findChild<QLineEdit*>(QStringLiteral("1151"))->setText(QStringLiteral("费"));
        dialog.findChild<QAbstractButton*>(QStringLiteral("1070"))->click();
        dialog.findChild<QAbstractButton*>(QStringLiteral("1038"))->click();
        dialog.findChild<CNumberEdit*>(QStringLiteral("1073"))->SetValue(50.0, 2);
        dialog.findChild<CNumberEdit*>(QStringLiteral("1074"))->SetValue(130.0, 2);
        // Closes the dialog through its own button instead of calling accept, so the input takes
        // the same way as a user's.
        dialog.findChild<QAbstractButton*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(709);
    ASSERT_EQ(dialogs.ran(), QStringList{"CSelectChargeup"});
    ASSERT_TRUE(ledger()->IsSearchView());
    // The search view remembers the view it was started from, which also supplies the first part
    // of the title below.
    EXPECT_EQ(ledger()->SearchOrigin(), 32900);
    EXPECT_EQ(caption().title, QStringLiteral("收入支出记账 - 查找结果"));

    // The sample's bills of the month between 50 and 130 (both excluded), of any date.
    const auto found = [this] {
        // A set, so that neither the order of the rows nor repeated texts matter when two runs are
        // compared.
        QSet<QString> contents;
        CListWnd* list = ledger()->List();
        for (int r = 0; r < list->GetItemCount(); ++r) {
            const QString content = list->GetItemText(r, 1);
            // Columns 4 and 5 are income and expense. An entry fills one of them, so joining the
            // texts leaves a single number to convert.
            const double amount = (list->GetItemText(r, 4) + list->GetItemText(r, 5)).toDouble();
            EXPECT_TRUE(content.contains(QStringLiteral("费"))) << content.toStdString();
            EXPECT_TRUE(amount > 50.0 && amount < 130.0) << content.toStdString() << " " << amount;
            contents.insert(content);
        }
        return contents;
    };
    // Kept as the reference for each later run of the same search.
    const QSet<QString> first = found();
    for (const char* bill : {"手机话费", "燃气费", "宽带费"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(bill))) << bill;
    // These texts also contain 费, so only the amount can exclude them: 152.60 lies above 130,
    // 48.20 and 36.00 lie below 50.
    for (const char* other : {"电费", "水费", "固话费"}) // 152.60, 48.20, 36.00
        EXPECT_FALSE(first.contains(QString::fromUtf8(other))) << other;
    const int rows = ledger()->List()->GetItemCount();
    // In a search view the pane shows the criteria and the hit count in the group that otherwise
    // offers the range choices.
    PaneItem* info = ledger()->FindItem(nullptr, CCtrlWndAccountEasy::RangePosition);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(ledger()->FindItem(info, 1)->text, QStringLiteral("查找条件：记账说明中包含“费”，金额介于50.00和130.00"));
    // The count in the pane must equal the number of list rows, so a search list has no sum rows.
    EXPECT_EQ(ledger()->FindItem(info, 2)->text, QStringLiteral("查找结果：%1笔记账数据").arg(rows));
    saveScreenshot(&frame, QStringLiteral("entry-search-result"));

    // Another view, then back: the search runs again; back once more: the view it came from.
    frame.ExecuteCommand(32901);
    ASSERT_EQ(ledger()->CurrentView(), 32901);
    // The history now holds 32900, the search and 32901, so one step back reaches the search and
    // the next one 32900.
    frame.ExecuteCommand(32757);
    ASSERT_NE(ledger(), nullptr);
    ASSERT_TRUE(ledger()->IsSearchView());
    EXPECT_EQ(ledger()->SearchOrigin(), 32900);
    EXPECT_EQ(found(), first);
    EXPECT_EQ(ledger()->Criteria().description, QStringLiteral("记账说明中包含“费”，金额介于50.00和130.00"));
    frame.ExecuteCommand(32757);
    EXPECT_EQ(ledger()->CurrentView(), 32900);
    // One step forward from 32900 has to arrive at the search again, with the same hits.
    frame.ExecuteCommand(32759);
    ASSERT_TRUE(ledger()->IsSearchView());
    EXPECT_EQ(found(), first);
    // The home page, then back: a new panel repeats the search from the history step.
    frame.ExecuteCommand(32850);
    // Confirms that the ledger panel is no longer current, so the next step back cannot simply
    // reuse what it displayed.
    ASSERT_EQ(ledger(), nullptr);
    frame.ExecuteCommand(32757);
    ASSERT_NE(ledger(), nullptr);
    ASSERT_TRUE(ledger()->IsSearchView());
    EXPECT_EQ(ledger()->SearchOrigin(), 32900);
    EXPECT_EQ(found(), first);
}

} // namespace
