/*
 * Drives the printing dialogs as a user would: margins are typed or stepped, columns ticked,
 * buttons clicked by control id. A modal dialog blocks its caller, so its steps are queued in a
 * DialogScript beforehand and run while it is open; the expectations after DoModal, or after the
 * click that opened the dialog, then check what was handed back. The margin and column dialogs are
 * tried alone and through the print dialog, whose own values must change on OK and stay as they
 * were on Cancel.
 */
#include "shell/CListPrintFormat.h"
#include "shell/CMargin.h"
#include "shell/COwnPrintDialog.h"
#include "shell/CPrintMethod.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/PlainMessage.h"
#include "support/Screenshot.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The last member is the tick, so all three columns start out as printed.
std::vector<PrintColumn> threeColumns()
{
    return {{QStringLiteral("日期"), 80, 0, true}, {QStringLiteral("金额"), 60, 2, true}, {QStringLiteral("摘要"), 200, 0, true}};
}

template <typename T>
T* child(QWidget& dialog, int id)
{
    // Controls carry their decimal id as object name, so id 1071 is looked up as "1071". The id
    // must belong to a control of type T, otherwise the result is null.
    return dialog.findChild<T*>(QString::number(id));
}

void leave(QLineEdit* edit)
{
    // Sent straight to the edit, so the outcome does not depend on the test window holding the
    // real focus. sendEvent returns after the handler has run, so the text can be read at once.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
}
} // namespace

TEST(CMarginTest, TypedTextsBecomeClampedMillimetres)
{
    struct Case
    {
        const char* text;
        int millimetres;
    };
    // The text is in centimetres, the result in whole millimetres from 5 to 50. Fractions are cut,
    // not rounded: 4.99 gives 49 and 0.55 gives 5. 0.3 would be 3 and is raised to 5; 6 would be
    // 60 and is lowered to 50. Text without a number gives 5, while "2x" still counts as 2.
    const Case cases[] = {
        {"0.3", 5}, {" 2.25 厘米", 22}, {"abc", 5}, {"6", 50}, {"1.5厘米", 15}, {"", 5},
        {"0.55", 5}, {"4.99", 49}, {" 1.5 厘米", 15}, {"-3", 5}, {"2x", 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMargin::ParseMarginText(QString::fromUtf8(c.text)), c.millimetres) << c.text;
    EXPECT_EQ(CMargin::FormatMarginText(15), QStringLiteral(" 1.5 厘米"));
    EXPECT_EQ(CMargin::FormatMarginText(22), QStringLiteral(" 2.2 厘米"));
}

TEST(CMarginTest, TypingCountsAtOnceAndLeavingShowsTheStoredValue)
{
    CMargin dialog;
    // The start values sit on the two limits, so a step outwards on either must change nothing.
    dialog.left = 5;
    dialog.top = 50;
    DialogScript script;
    script.next([&](COwnDialog&) {
        auto* left = child<QLineEdit>(dialog, 1071);
        EXPECT_EQ(left->text(), QStringLiteral(" 0.5 厘米"));
        EXPECT_EQ(child<QLineEdit>(dialog, 1005)->text(), QStringLiteral(" 5.0 厘米"));
        saveScreenshot(&dialog, QStringLiteral("print_margin_dialog"));
        // The arrows stop at the limits.
        child<QScrollBar>(dialog, 1164)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        child<QScrollBar>(dialog, 1166)->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(dialog.left, 5);
        EXPECT_EQ(dialog.top, 50);
        // The bar runs against the value: a step down in the bar adds a millimetre, here 5 to 6.
        child<QScrollBar>(dialog, 1164)->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(dialog.left, 6);
        EXPECT_EQ(left->text(), QStringLiteral(" 0.6 厘米"));

        auto* right = child<QLineEdit>(dialog, 1003);
        // Selected first, so that the keys replace the shown text instead of being added to it.
        right->selectAll();
        QTest::keyClicks(right, QStringLiteral("2.25"));
        // The value is already 22 while the edit still has the focus; leaving it rewrites the
        // typed 2.25 as the stored 2.2.
        EXPECT_EQ(dialog.right, 22);
        leave(right);
        EXPECT_EQ(right->text(), QStringLiteral(" 2.2 厘米"));
        auto* bottom = child<QLineEdit>(dialog, 1074);
        bottom->selectAll();
        QTest::keyClicks(bottom, QStringLiteral("0.3"));
        EXPECT_EQ(dialog.bottom, 5);
        leave(bottom);
        EXPECT_EQ(bottom->text(), QStringLiteral(" 0.5 厘米"));
        // Id 1 is OK and makes DoModal return IDOK; id 2, used further down, is Cancel.
        child<QPushButton>(dialog, 1)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.left, 6);
    EXPECT_EQ(dialog.right, 22);
}

TEST(CListPrintFormatTest, NoTickedColumnIsRefusedAndCancelKeepsThePrintDialogsColumns)
{
    QPrinter printer;
    COwnPrintDialog print(&printer);
    print.SetColumns(threeColumns(), 3);
    PlainMessageRecorder messages;
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CListPrintFormat&>(d);
        EXPECT_TRUE(dialog.CheckBox(0)->isChecked());
        // All three boxes start ticked, so one click on each leaves none, and OK must be refused
        // with the dialog still open.
        for (int i = 0; i < 3; ++i)
            dialog.CheckBox(i)->click();
        child<QPushButton>(dialog, 1)->click();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您没有选择任何列，请至少选择一列。")});
        EXPECT_TRUE(dialog.isVisible());
        child<QPushButton>(dialog, 2)->click();
    });
    print.FormatButton()->click();
    // The ticks removed before Cancel were lost with the dialog; the print dialog still has its
    // own.
    for (const PrintColumn& c : print.Columns())
        EXPECT_TRUE(c.print) << c.caption.toStdString();

    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CListPrintFormat&>(d);
        dialog.CheckBox(1)->click();
        saveScreenshot(&dialog, QStringLiteral("print_format_dialog"));
        child<QPushButton>(dialog, 1)->click();
    });
    print.FormatButton()->click();
    EXPECT_TRUE(print.Columns()[0].print);
    EXPECT_FALSE(print.Columns()[1].print);
    EXPECT_EQ(script.ran(), (QStringList{"CListPrintFormat", "CListPrintFormat"}));
}

TEST(CListPrintFormatTest, EveryColumnOfALongListHasItsOwnBox)
{
    std::vector<PrintColumn> columns;
    for (int i = 0; i < 120; ++i)
        columns.push_back({QStringLiteral("列%1").arg(i), 10, 0, true});
    CListPrintFormat dialog(120, columns);
    // Box ids are 1000 plus the column index, so column 119 is "1119". A click changes the
    // dialog's columns at once, without DoModal or OK.
    dialog.CheckBox(110)->click();
    EXPECT_FALSE(dialog.columns[110].print);
    EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("1119"))->text(), QStringLiteral("列119"));
}

TEST(CListPrintFormatTest, TheTipsButtonShowsThePrintingTips)
{
    CListPrintFormat dialog(3, threeColumns());
    DialogScript script;
    // The click opens the tips while this step is still running, so the second step runs inside
    // the first.
    script.next([&](COwnDialog&) { child<QPushButton>(dialog, CListPrintFormat::TipsButtonId)->click(); });
    script.next([&](COwnDialog& tips) {
        EXPECT_EQ(tips.windowTitle(), QStringLiteral("打印技巧"));
        EXPECT_EQ(tips.findChildren<QLabel*>().size(), 5);
        saveScreenshot(&tips, QStringLiteral("print_tips_dialog"));
        child<QPushButton>(tips, 1)->click();
    });
    dialog.DoModal();
    EXPECT_EQ(script.ran(), (QStringList{"CListPrintFormat", "CPrintMethod"}));
}

TEST(COwnPrintDialogTest, TheOptionTabOpensTheMarginAndFormatDialogs)
{
    QPrinter printer;
    COwnPrintDialog dialog(&printer);
    EXPECT_EQ(dialog.marginLeft, 15);
    EXPECT_FALSE(dialog.FormatButton()->isEnabled()); // a text printer has no columns
    dialog.SetColumns(threeColumns(), 3);
    EXPECT_TRUE(dialog.FormatButton()->isEnabled());
    EXPECT_EQ(dialog.MarginButton()->text(), QStringLiteral("页边距(&M)"));
    EXPECT_EQ(dialog.FormatButton()->text(), QStringLiteral("打印格式(&F)"));
    dialog.show();
    // The button is found by its English caption; where no caption contains it, nothing is
    // clicked.
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text().contains(QStringLiteral("Options")))
            b->click(); // unfolds the option tabs
    QCoreApplication::processEvents();
    saveScreenshot(&dialog, QStringLiteral("print_dialog"));
    auto* tabs = FindAncestorOfClass<QTabWidget>(dialog.OptionTab());
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(tabs->indexOf(dialog.OptionTab()));
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("页边距和打印格式"));
    saveScreenshot(&dialog, QStringLiteral("print_option_tab"));
    dialog.hide();

    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& margin = static_cast<CMargin&>(d);
        EXPECT_EQ(margin.left, 15);
        margin.left = 20;
        margin.bottom = 30;
        child<QPushButton>(margin, 1)->click();
    });
    dialog.MarginButton()->click();
    script.next([](COwnDialog& d) {
        // Cancel drops the 40, so the top margin below is still the initial 15, while 20 and 30
        // from the first round remain.
        static_cast<CMargin&>(d).top = 40;
        child<QPushButton>(d, 2)->click();
    });
    dialog.MarginButton()->click();
    EXPECT_EQ(dialog.marginLeft, 20);
    EXPECT_EQ(dialog.marginTop, 15);
    EXPECT_EQ(dialog.marginBottom, 30);
}
