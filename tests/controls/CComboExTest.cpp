/*
 * Opens combo boxes with keys, clicks and calls, and follows a choice from the highlighted row to
 * the committed selection. While the list is open the pop-up takes the input, the combo's model
 * holds the highlight and the rows shown, and selectionCommitted reports the index finally chosen.
 * Moving the highlight commits nothing by itself; Return or a click on a row does. The pop-up is
 * used again at the next opening, so a pointer taken once serves a whole test.
 */
#include "controls/fields/CComboEx.h"
#include "controls/fields/CComboPopupWnd.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Puts a combo with four rows in an active window. Their data runs from 100 to 103, since each
// value is 100 plus the count before the row is added. The window owns the combo, so the plain
// pointer needs no delete.
struct ComboWindow
{
    QWidget window;
    CComboEx* combo;

    explicit ComboWindow(CComboEx::FootButton button = CComboEx::FootButton::None)
    {
        auto* layout = new QVBoxLayout(&window);
        combo = new CComboEx(&window, button);
        layout->addWidget(combo);
        layout->addStretch();
        window.resize(200, 120);
        for (const char* text : {"现金", "银行存款", "信用卡", "借出款"})
            combo->AddItem(QString::fromUtf8(text), 100 + combo->GetCount());
        window.show();
        window.activateWindow();
        // The window has to be active for setFocus() to take effect, so the wait comes first.
        // EXPECT is used since gtest's ASSERT macros cannot stand in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        combo->setFocus();
    }
};
} // namespace

TEST(CComboExTest, KeysOpenTheListMoveAndCommit)
{
    ComboWindow w;
    QSignalSpy committed(w.combo, &CComboEx::selectionCommitted);
    w.combo->SetCurSel(1);
    // A selection set from code is announced like a user's choice, so the later counts start from
    // 1.
    ASSERT_EQ(committed.count(), 1);

    QTest::keyClick(w.combo, Qt::Key_Down);
    ASSERT_TRUE(w.combo->IsDroppedDown());
    EXPECT_EQ(QApplication::activePopupWidget(), w.combo->Popup());
    // The list opens with the selected row highlighted; one Down then moves from 1 to 2, whose
    // data is 102.
    EXPECT_EQ(w.combo->Model().Hot(), 1);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    EXPECT_FALSE(w.combo->IsDroppedDown());
    ASSERT_EQ(committed.count(), 2);
    EXPECT_EQ(committed.last().at(0).toInt(), 2);
    quint32 data = 0;
    ASSERT_TRUE(w.combo->GetCurSelData(&data));
    EXPECT_EQ(data, 102u);

    // Escape closes without choosing.
    QTest::keyClick(w.combo, Qt::Key_F4);
    ASSERT_TRUE(w.combo->IsDroppedDown());
    QTest::keyClick(w.combo->Popup(), Qt::Key_Up);
    QTest::keyClick(w.combo->Popup(), Qt::Key_Escape);
    EXPECT_FALSE(w.combo->IsDroppedDown());
    EXPECT_EQ(w.combo->GetCurSel(), 2);
    EXPECT_EQ(committed.count(), 2);
}

TEST(CComboExTest, TypingInTheOpenListNarrowsItsRows)
{
    ComboWindow w;
    QTest::keyClick(w.combo, Qt::Key_Down);
    CComboPopupWnd* popup = w.combo->Popup();
    const int fullHeight = popup->height();
    // The character has no key of its own, so the event is built by hand with the text in it. It
    // occurs in rows 1 and 3, which halves the height from four rows to two.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("款"));
    QApplication::sendEvent(popup, &typed);
    EXPECT_EQ(w.combo->Model().ShownRows(), (QList<int>{1, 3}));
    EXPECT_EQ(popup->height(), fullHeight / 2);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    // The committed index counts in the full list: the second row shown is row 3.
    EXPECT_EQ(w.combo->GetCurSel(), 3);
    // The next opening shows every row again.
    w.combo->DropDown();
    EXPECT_EQ(w.combo->Model().ShownCount(), 4);
    QTest::keyClick(popup, Qt::Key_Escape);
}

TEST(CComboExTest, ClicksOpenAndChooseARow)
{
    ComboWindow w;
    QSignalSpy committed(w.combo, &CComboEx::selectionCommitted);
    QTest::mouseClick(w.combo, Qt::LeftButton, {}, QPoint(w.combo->width() - 5, 5));
    ASSERT_TRUE(w.combo->IsDroppedDown());
    CComboPopupWnd* popup = w.combo->Popup();
    EXPECT_EQ(popup->geometry().top(), w.combo->mapToGlobal(QPoint(0, w.combo->height())).y());
    const int rowHeight = popup->RowHeight();
    QTest::mouseMove(popup, QPoint(20, rowHeight * 2 + 2));
    EXPECT_EQ(w.combo->Model().Hot(), 2);
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(20, rowHeight * 2 + 2));
    EXPECT_FALSE(w.combo->IsDroppedDown());
    ASSERT_EQ(committed.count(), 1);
    QString text;
    ASSERT_TRUE(w.combo->GetCurSelText(text));
    EXPECT_EQ(text, QStringLiteral("信用卡"));
}

TEST(CComboExTest, FootButtonAsksToAdd)
{
    ComboWindow w(CComboEx::FootButton::Add);
    QSignalSpy add(w.combo, &CComboEx::addRequested);
    w.combo->DropDown();
    CComboPopupWnd* popup = w.combo->Popup();
    // Four rows plus a foot as high as two rows.
    EXPECT_EQ(popup->height(), popup->RowHeight() * 6);
    auto* button = popup->findChild<QPushButton*>(QStringLiteral("1102"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("增加"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(w.combo->IsDroppedDown());
    ASSERT_EQ(add.count(), 1);
    EXPECT_EQ(add.first().at(0).value<CComboEx*>(), w.combo);
}

TEST(CComboExTest, LongListsScrollToKeepTheHighlightedRowVisible)
{
    ComboWindow w;
    for (int i = 0; i < 20; ++i)
        w.combo->AddString(QStringLiteral("项目%1").arg(i));
    w.combo->SetCurSel(0);
    w.combo->DropDown();
    CComboPopupWnd* popup = w.combo->Popup();
    const int rowHeight = popup->RowHeight();
    EXPECT_EQ(popup->height(), rowHeight * 15);
    EXPECT_TRUE(popup->Layout().scrolls());
    for (int i = 0; i < 16; ++i)
        QTest::keyClick(popup, Qt::Key_Down);
    // There are 24 rows and room for 15. Row 16 ends at 17 row heights, so 17 - 15 = 2 rows must
    // be scrolled off for it to show whole.
    EXPECT_EQ(popup->Scroller().Position(), rowHeight * 2);
    saveScreenshot(popup, QStringLiteral("combo_long_list"));
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(w.combo->GetCurSel(), 16);
    // Reopened on the chosen row, which stays in view.
    w.combo->DropDown();
    EXPECT_EQ(popup->Scroller().Position(), rowHeight * 2);
    QTest::keyClick(popup, Qt::Key_Escape);
}

TEST(CComboExTest, SelectByDataOrFallsBackOnlyWhenNothingIsChosen)
{
    CComboEx combo;
    combo.AddItem(QStringLiteral("甲"), 7);
    combo.AddItem(QStringLiteral("乙"), 8);
    QSignalSpy committed(&combo, &CComboEx::selectionCommitted);
    combo.SelectByDataOr(99, 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(committed.count(), 1); // announced before any window is shown
    combo.SelectByDataOr(99, 0);
    EXPECT_EQ(combo.GetCurSel(), 1);
    combo.SelectByData(7);
    EXPECT_EQ(combo.GetCurSel(), 0);
    // Only rows 0 and 1 exist. An index out of range announces nothing, so the count stays at the
    // two real changes: the fallback to 1 and the move to 0.
    combo.SetCurSel(5);
    EXPECT_EQ(committed.count(), 2);
}
