/*
 * Drives the ledger panel with clicks, key strokes and commands, and checks the opening-property
 * grid of view 32907 against a test book. An edit goes from a cell click through the list's edit
 * control into the row, where it stays as an unsaved change until the save command turns it into a
 * voucher. The outcome is read back from three places: the row's item data, the colour of its
 * cells and the stored voucher. Message boxes and dialogs are answered from scripts, so an answer
 * has to be queued before the action that brings up the box.
 */
#include "BookDatabase.h"

#include "bookkeeping/InitialPropertyGrid.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/CSelectInitRichItem.h"
#include "bookkeeping/ui/CSelectItemWnd.h"
#include "bookkeeping/ui/InitialPropertyCommands.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/WholeCharacters.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/CListWndEdit.h"
#include "foundation/ColorRef.h"
#include "foundation/calendar/Clock.h"
#include "foundation/settings/RegistrySettings.h"
#include "foundation/text/StringTable.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QTest>

namespace {

using G = InitialPropertyGrid;

// The ledger panel on its own (no frame, so the user is number 0) in the opening-property view.
class InitialPropertyPanelTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        // The fixed day comes back in the expected values: blank rows show 2024-02-10 as their
        // date, and the first voucher saved is numbered 202402001.
        Clock::setNowForTesting(QDateTime(QDate(2024, 2, 10), QTime(9, 0)));
        addItemOfEveryType();
        // The item cache is shared by the whole process and keeps its list until told otherwise,
        // so it is emptied after the items are added and before the panel looks them up.
        ClearItemCache();
        panel = new CCtrlWndAccountEasy;
        panel->Create(0, 0, 1000, 400, &host);
        host.resize(1000, 400);
        host.show();
        // Qt gives keyboard focus only to widgets in the active window, and the tests open cell
        // editors and type into them.
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(panel->SetView(32907, false));
    }
    void TearDown() override
    {
        delete panel;
        // A null time replaces the fixed one, so that later tests do not inherit 10 February 2024.
        Clock::setNowForTesting(QDateTime());
        BookDatabaseTest::TearDown();
    }
    CListWnd* list() const { return panel->List(); }
    // Item data is a comma-separated list: voucher number (empty while nothing is stored), item
    // code, and a 1 once the row has unsaved changes. Field 1 of ",301,1" is therefore "301",
    // whatever the state of the row. Gives -1 when no row has the item.
    int rowOf(const QString& item) const
    {
        for (int r = 0; r < list()->GetItemCount(); ++r)
            if (list()->GetItemData(r).section(QLatin1Char(','), 1, 1) == item)
                return r;
        return -1;
    }
    QPoint cellCentre(int row, int column) const
    {
        QRect rect;
        list()->GetCellRect(row, column, &rect);
        // The cell rectangle is relative to the list's body, while the mouse click is sent to the
        // list widget itself, so the body's offset is added.
        return rect.center() + list()->bodyRect().topLeft();
    }
    // The colour the list shows near the cell's top left corner.
    QRgb shownColour(int row, int column) const
    {
        QRect rect;
        list()->GetCellRect(row, column, &rect);
        const QImage image = list()->grab().toImage();
        // The mask drops the alpha byte; rgb() does the same, so the two values can be compared
        // directly.
        return image.pixel(rect.topLeft() + list()->bodyRect().topLeft() + QPoint(4, 3)) & 0xFFFFFF;
    }
    // A COLORREF keeps red in its lowest byte and a QRgb keeps it above green and blue, so the
    // channels are repacked one by one: 0x0000FF, pure red, becomes 0xFF0000.
    static QRgb rgb(COLORREF colour) { return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)) & 0xFFFFFF; }
    // Clicks the cell open and types the text, then Enter.
    void type(int row, int column, const QString& text)
    {
        QTest::mouseClick(list(), Qt::LeftButton, {}, cellCentre(row, column));
        // A failed ASSERT leaves only this helper, not the test that called it; the calling test
        // then runs on with the cell unedited.
        ASSERT_TRUE(list()->IsEditing());
        ASSERT_EQ(list()->editState().row(), row);
        list()->GetEditControl()->setText(text);
        // Enter commits the text. A refused value raises a message box and leaves the editor open,
        // so a caller that types one queues an answer first and calls EditCancel afterwards.
        QTest::keyClick(list()->GetEditControl(), Qt::Key_Return);
    }

    QWidget host;
    CCtrlWndAccountEasy* panel = nullptr;
    MessageBoxScript boxes;
};

TEST_F(InitialPropertyPanelTest, TheGridShowsItsColumnsAndTheNoteOnEditing)
{
    QStringList titles;
    QList<int> indexes;
    list()->GetColumns(false, titles, indexes);
    EXPECT_EQ(titles.mid(3, 3), (QStringList{"财产", "负债", "累计"}));
    EXPECT_EQ(list()->GetItemCount(), 6);
    // Nothing is stored for the item yet, hence the empty voucher number before the comma. The
    // grid lists its six items even for an empty book.
    EXPECT_EQ(list()->GetItemData(0), QStringLiteral(",301"));
    PaneItem* note = panel->FindItem(nullptr, CCtrlWndAccountEasy::RangePosition);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, QStringLiteral("操作说明"));
    ASSERT_NE(panel->FindItem(note, 1), nullptr);
    EXPECT_EQ(panel->FindItem(note, 1)->text,
              QStringLiteral("请在表格中编辑日期、说明、财产及负债数据，绿色背景的单元格表示是可编辑的"));
    // Another view brings the range choices back.
    ASSERT_TRUE(panel->SetView(32900, false));
    EXPECT_EQ(panel->FindItem(nullptr, CCtrlWndAccountEasy::RangePosition)->text, QStringLiteral("日期范围"));
}

TEST_F(InitialPropertyPanelTest, AnEditTurnsItsCellPinkAndARefusedCellKeepsItsValue)
{
    const int cash = rowOf(QStringLiteral("301"));
    const int card = rowOf(QStringLiteral("306"));
    EXPECT_EQ(shownColour(cash, G::PropertyColumn), rgb(G::EditableColour));
    EXPECT_NE(shownColour(cash, G::ItemColumn), rgb(G::EditableColour));

    type(cash, G::PropertyColumn, QStringLiteral("1200"));
    type(card, G::DebtColumn, QStringLiteral("300"));
    EXPECT_EQ(list()->GetItemText(cash, G::PropertyColumn), QStringLiteral("1200.00"));
    EXPECT_EQ(list()->GetItemData(cash), QStringLiteral(",301,1"));
    // The balance runs down the rows: 1200 of property on the cash row less 300 of debt on the
    // card row gives 900.
    EXPECT_EQ(list()->GetItemText(card, G::BalanceColumn), QStringLiteral("900.00"));
    EXPECT_EQ(shownColour(cash, G::PropertyColumn), rgb(G::ChangedColour));
    // The changed colour belongs to the single edited cell; its neighbour in the same row stays
    // editable green, although the row's data now carries the changed mark.
    EXPECT_EQ(shownColour(cash, G::ContentColumn), rgb(G::EditableColour));

    // The content takes at most 50 characters.
    QTest::mouseClick(list(), Qt::LeftButton, {}, cellCentre(cash, G::ContentColumn));
    ASSERT_TRUE(list()->IsEditing());
    EXPECT_EQ(CharacterLimit(list()->GetEditControl()), G::ContentLimit);
    // Sent as separate key strokes, as a user would type them, so the limit acts on the input: 60
    // strokes leave 50 characters.
    QTest::keyClicks(list()->GetEditControl(), QString(60, QLatin1Char('x')));
    EXPECT_EQ(list()->GetEditControl()->text().size(), 50);
    list()->EditCancel();

    // A date that is none is refused with 177, and the cell keeps its date.
    boxes.answer(IDOK);
    // February 2024 has 29 days, so the text has the form of a date but names no day.
    type(cash, G::DateColumn, QStringLiteral("2024-02-31"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, LoadStringText(177));
    EXPECT_TRUE(list()->IsEditing());
    list()->EditCancel();
    EXPECT_EQ(list()->GetItemText(cash, G::DateColumn), QStringLiteral("2024-02-10"));
    EXPECT_EQ(shownColour(cash, G::DateColumn), rgb(G::EditableColour));
    boxes.answer(IDOK);
    type(card, G::DebtColumn, QStringLiteral("三百"));
    EXPECT_EQ(boxes.last().text, LoadStringText(176));
    list()->EditCancel();
    // The card row falls back to the 300 accepted earlier, not to an empty cell.
    EXPECT_EQ(list()->GetItemText(card, G::DebtColumn), QStringLiteral("300.00"));
    saveScreenshot(&host, QStringLiteral("initial-property-grid-changed"));
}

TEST_F(InitialPropertyPanelTest, SavingAsksOnceForTheIncomeItemAndKeepsIt)
{
    addItem(QStringLiteral("503"), QStringLiteral("初始收入"), 1);
    // Without this the new panel could still be served the item list cached before 503 was added.
    ClearItemCache();
    delete panel; // a panel that knows the new item
    panel = new CCtrlWndAccountEasy;
    panel->Create(0, 0, 1000, 400, &host);
    ASSERT_TRUE(panel->SetView(32907, false));
    type(rowOf(QStringLiteral("302")), G::PropertyColumn, QStringLiteral("88"));

    DialogScript dialogs;
    // Runs in place of the user once the chooser opens. It looks for 503 by code because the
    // position in the list depends on how the choices are ordered, and the cast relies on the
    // dialog being the item chooser, which the check on ran() confirms afterwards.
    dialogs.next([](COwnDialog& dialog) {
        auto& chooser = static_cast<CSelectInitRichItem&>(dialog);
        for (int i = 0; i < chooser.Selector()->GetItemCount(); ++i)
            if (chooser.Selector()->GetItemCode(i) == QStringLiteral("503"))
                chooser.Selector()->SetCurSel(i, false);
        chooser.accept();
    });
    panel->OnCommand(InitialPropertyCommands::SaveCommand);
    EXPECT_EQ(dialogs.ran(), QStringList{"CSelectInitRichItem"});
    EXPECT_EQ(RegGetString(OpenAppRegKey(), QStringLiteral("InitRichItem")), QStringLiteral("503"));
    const int bank = rowOf(QStringLiteral("302"));
    // Saving fills in the voucher number and removes the changed mark: ",302,1" has become
    // "202402001,302".
    EXPECT_EQ(list()->GetItemData(bank), QStringLiteral("202402001,302"));
    EXPECT_EQ(shownColour(bank, G::PropertyColumn), rgb(G::EditableColour));
    VoucherHeader header;
    QList<VoucherLine> lines;
    ASSERT_TRUE(LoadVoucher(202402001, &header, &lines));
    EXPECT_EQ(header.Input_Type, 1);
    EXPECT_EQ(lines.at(1).itemNo, QStringLiteral("503"));

    // The next save uses the kept item without asking.
    type(bank, G::PropertyColumn, QStringLiteral("99"));
    panel->OnCommand(InitialPropertyCommands::SaveCommand);
    EXPECT_EQ(dialogs.ran().size(), 1);
    // The second save rewrites the voucher under its old number; the amount goes from 88 to 99.
    ASSERT_TRUE(LoadVoucher(202402001, nullptr, &lines));
    EXPECT_DOUBLE_EQ(lines.at(0).cash, 99.0);

    // Cancelling the choice stores nothing.
    RegSetString(OpenAppRegKey(), QStringLiteral("InitRichItem"), QString());
    type(bank, G::PropertyColumn, QStringLiteral("77"));
    dialogs.answer(IDCANCEL);
    panel->OnCommand(InitialPropertyCommands::SaveCommand);
    ASSERT_TRUE(LoadVoucher(202402001, nullptr, &lines));
    EXPECT_DOUBLE_EQ(lines.at(0).cash, 99.0);
    // The voucher keeps 99, while the row still carries its changed mark, so the typed 77 is not
    // lost and can be saved later.
    EXPECT_EQ(list()->GetItemData(bank), QStringLiteral("202402001,302,1"));
}

TEST_F(InitialPropertyPanelTest, LeavingWithUnsavedRowsAsksAndCancelStays)
{
    // Nothing changed: no question.
    EXPECT_TRUE(panel->CanExecuteCommand(32900));
    EXPECT_TRUE(boxes.shown().isEmpty());
    // A changed content on a zero row stores nothing, so it asks nothing either.
    type(rowOf(QStringLiteral("301")), G::ContentColumn, QStringLiteral("钱包"));
    EXPECT_TRUE(panel->CanExecuteCommand(32900));
    EXPECT_TRUE(boxes.shown().isEmpty());

    type(rowOf(QStringLiteral("306")), G::DebtColumn, QStringLiteral("12"));
    EXPECT_TRUE(panel->CanExecuteCommand(32907)); // the view itself
    boxes.answer(IDCANCEL);
    // CanExecuteCommand is more than a query: with rows worth saving it asks the user, and Cancel
    // makes it refuse the command and leave the rows in place.
    EXPECT_FALSE(panel->CanExecuteCommand(32900));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, LoadStringText(527));
    EXPECT_EQ(boxes.last().caption, LoadStringText(528));
    EXPECT_EQ(list()->GetItemCount(), 6);

    boxes.answer(IDNO);
    EXPECT_TRUE(panel->CanExecuteCommand(32900));
    // Answering No drops the edits at once: the grid is already empty before another view is set,
    // and nothing has reached the book.
    EXPECT_EQ(list()->GetItemCount(), 0);
    EXPECT_TRUE(book().isEmpty());
}

TEST_F(InitialPropertyPanelTest, ALedgerReloadsWhenTheBookChangedAndTheGridKeepsItsEdits)
{
    addVoucher(CDateTime(2024, 1, 9), 1, QStringLiteral("期初现金"), QStringLiteral("301"), QStringLiteral("10101"), 50.0);
    // The grid was filled in SetUp, before this voucher existed; going to another view and back
    // brings it in.
    ASSERT_TRUE(panel->SetView(32900, true));
    ASSERT_TRUE(panel->SetView(32907, true));
    // Stored by user 1, so user 0 cannot edit it; edit the blank bank row.
    type(rowOf(QStringLiteral("302")), G::PropertyColumn, QStringLiteral("700"));
    const int early = addVoucher(CDateTime(2024, 1, 2), 2, QStringLiteral("红包"), QStringLiteral("301"),
                                 QStringLiteral("10102"), 5.0);
    panel->OnCommand(CCtrlWndAccountEasy::BookChangedCommand);
    // The voucher of 2 January sorts before the one of 9 January and takes over its number, so the
    // older voucher moves up by one and its row has to follow to early + 1.
    EXPECT_EQ(list()->GetItemData(rowOf(QStringLiteral("301"))), QStringLiteral("%1,301").arg(early + 1));
    const int bank = rowOf(QStringLiteral("302"));
    EXPECT_EQ(list()->GetItemData(bank), QStringLiteral(",302,1"));
    EXPECT_EQ(list()->GetItemText(bank, G::PropertyColumn), QStringLiteral("700.00"));
    EXPECT_EQ(shownColour(bank, G::PropertyColumn), rgb(G::ChangedColour));

    // Any other view simply loads again.
    ASSERT_TRUE(panel->SetView(32900, false));
    // Seen from the fixed day in February, this range takes in the January vouchers looked for
    // below.
    panel->OnSelectScope(LedgerRange::LastThreeMonths);
    const int later = addVoucher(CDateTime(2024, 1, 1), 3, QStringLiteral("早饭"), QStringLiteral("20101"),
                                 QStringLiteral("301"), 3.0);
    panel->OnCommand(CCtrlWndAccountEasy::BookChangedCommand);
    QStringList keys;
    for (int r = 0; r < list()->GetItemCount(); ++r)
        keys << list()->GetItemData(r);
    EXPECT_TRUE(keys.contains(QString::number(later)));
    EXPECT_TRUE(keys.contains(QString::number(later + 1))); // the red packet, renumbered
}

} // namespace
