/*
 * Checks the base dialog with real, shown windows and simulated keys. Enter walks a list of
 * enabled, visible fields and Shift+Enter walks it backwards; past the last field Enter falls to
 * the default button. Further tests cover the theme colours pushed into child controls, the window
 * and control rectangles recorded on opening, helpers that find children by numeric object name,
 * and modal runs answered by a script. The key tests need the dialog to be the active window
 * first, since focus is only reported there.
 */
#include "controls/buttons/ButtonST.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/DialogField.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnDialog.h"

#include "support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A date-field-like composite: an inner line edit and a drop-down button.
class FakeDateField : public QWidget, public CDialogField
{
public:
    // The children belong to this widget through Qt's parent links, so no destructor is needed.
    explicit FakeDateField(QWidget* parent)
        : QWidget(parent)
        , inner(new QLineEdit(this))
        , button(new CButtonST(QStringLiteral("…"), this))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(inner);
        layout->addWidget(button);
        // Focus given to the composite lands in the inner edit, so tests can call setFocus on the
        // field itself and then type into it.
        setFocusProxy(inner);
    }
    // Only records the colours and leaves the inner button alone, which lets the theme test tell a
    // call to the field from a direct change of its button.
    void ApplyDialogTheme(COLORREF b, COLORREF btn) override
    {
        back = b;
        buttonColour = btn;
    }
    QLineEdit* inner;
    CButtonST* button;
    COLORREF back = 0;
    COLORREF buttonColour = 0;
};

// A dialog with nothing to store.
class PlainDialog : public COwnDialog
{
protected:
    bool Store() override { return NoStore(); }
};

// Name, amount, a date field, a disabled edit, notes (multi-line), a check box and OK/Cancel.
class EntryDialog : public COwnDialog
{
protected:
    bool Store() override { return NoStore(); }

public:
    // Fields are created in the order they are laid out, which is also the order the tests expect
    // Enter to follow. The object names are control numbers written as text; lookups by number,
    // such as the tracked control 1002, depend on them.
    EntryDialog()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("名称"), this));
        name = addEdit(layout, "1001");
        amount = addEdit(layout, "1002");
        date = new FakeDateField(this);
        date->setObjectName(QStringLiteral("1003"));
        layout->addWidget(date);
        disabled = addEdit(layout, "1004");
        // Sits between the date and the notes, so moving between those two shows that a disabled
        // field is skipped.
        disabled->setEnabled(false);
        notes = new QTextEdit(this);
        notes->setObjectName(QStringLiteral("1005"));
        layout->addWidget(notes);
        check = new QCheckBox(QStringLiteral("已审核"), this);
        layout->addWidget(check);
        auto* group = new QGroupBox(QStringLiteral("分类"), this);
        auto* groupLayout = new QHBoxLayout(group);
        checkButton = new CButtonST(QStringLiteral("共享"), group);
        // The same class as the push buttons but in check box mode, and nested one level deeper
        // inside a group box; the theme test expects it to keep its own colours.
        checkButton->SetCheckBoxMode(true);
        groupLayout->addWidget(checkButton);
        layout->addWidget(group);
        ok = new CButtonST(QStringLiteral("确定(&O)"), this);
        ok->setObjectName(QStringLiteral("1"));
        // The button that Enter presses once no field is left to move to.
        ok->setDefault(true);
        cancel = new CButtonST(QStringLiteral("取消(&C)"), this);
        cancel->setObjectName(QStringLiteral("2"));
        auto* row = new QHBoxLayout;
        row->addWidget(ok);
        row->addWidget(cancel);
        layout->addLayout(row);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }

    QLineEdit* addEdit(QVBoxLayout* layout, const char* id)
    {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(id));
        layout->addWidget(e);
        return e;
    }

    QLineEdit* name;
    QLineEdit* amount;
    FakeDateField* date;
    QLineEdit* disabled;
    QTextEdit* notes;
    QCheckBox* check;
    CButtonST* checkButton;
    CButtonST* ok;
    CButtonST* cancel;
};

// Shows an entry dialog for the length of a scope. The constructor waits until the window is
// active, because hasFocus is false for widgets in an inactive window; the destructor hides it
// again.
struct OpenDialog
{
    EntryDialog dialog;
    OpenDialog()
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    ~OpenDialog() { dialog.hide(); }
    void enter(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The target is looked up at each press, so repeated calls follow the focus from field to
        // field. Something must hold the focus, or there is no widget to send the key to.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, modifiers);
    }
};
} // namespace

TEST(OwnDialog, EnterMovesThroughTheFieldsAndShiftEnterBack)
{
    OpenDialog d;
    d.dialog.name->setFocus();
    d.dialog.amount->setText(QStringLiteral("12.50"));
    d.enter();
    EXPECT_TRUE(d.dialog.amount->hasFocus());
    // Arriving by Enter selects the whole text, so typing replaces the old amount.
    EXPECT_EQ(d.dialog.amount->selectedText(), QStringLiteral("12.50"));
    // Into the date field's editor, then past the whole field; the disabled edit is skipped.
    d.enter();
    EXPECT_TRUE(d.dialog.date->inner->hasFocus());
    d.enter();
    EXPECT_TRUE(d.dialog.notes->hasFocus());
    // Shift+Enter from the multi-line notes goes back to the date field.
    d.enter(Qt::ShiftModifier);
    EXPECT_TRUE(d.dialog.date->inner->hasFocus());
    d.enter(Qt::ShiftModifier);
    EXPECT_TRUE(d.dialog.amount->hasFocus());
    // The result is still 0 and the window still up, so none of the five key presses reached a
    // dialog button.
    EXPECT_EQ(d.dialog.result(), 0);
    EXPECT_TRUE(d.dialog.isVisible());
}

TEST(OwnDialog, EnterInAMultiLineEditMovesOnInsteadOfBreakingTheLine)
{
    OpenDialog d;
    d.dialog.notes->setFocus();
    // Enabled after the dialog opened, this edit becomes the field just before the notes, so
    // Shift+Enter must stop there and not at the date.
    d.dialog.disabled->setEnabled(true);
    d.enter(Qt::ShiftModifier);
    EXPECT_TRUE(d.dialog.disabled->hasFocus());
    d.enter();
    EXPECT_TRUE(d.dialog.notes->hasFocus());
    EXPECT_TRUE(d.dialog.notes->toPlainText().isEmpty());
}

TEST(OwnDialog, EnterInTheLastFieldPressesTheDefaultButton)
{
    OpenDialog d;
    // Hiding the notes, with the edit before them disabled, makes the date the last field in the
    // list.
    d.dialog.notes->hide();
    d.dialog.date->setFocus();
    d.enter();
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(d.dialog.isVisible());
}

TEST(OwnDialog, ShiftEnterInTheFirstFieldAndEnterOnAButtonAreTheDialogs)
{
    OpenDialog d;
    d.dialog.name->setFocus();
    d.enter(Qt::ShiftModifier);
    // Nothing to go back to: the dialog's own handling, which leaves Shift+Enter alone.
    EXPECT_TRUE(d.dialog.name->hasFocus());
    EXPECT_TRUE(d.dialog.isVisible());

    // Opened while the first dialog is still up; its constructor makes it the active window, so
    // the key goes to its button.
    OpenDialog second;
    second.dialog.cancel->setFocus();
    second.enter();
    EXPECT_EQ(second.dialog.result(), QDialog::Rejected);
    // Rejected is 0, which is also the result of a dialog that has not ended, so the closed window
    // is what shows that Cancel was pressed.
    EXPECT_FALSE(second.dialog.isVisible());
}

TEST(OwnDialog, NavigationListFollowsTheFieldsStates)
{
    OpenDialog d;
    d.dialog.BuildNavigationList();
    QList<QWidget*> fields;
    for (const auto& w : d.dialog.navigationList())
        fields.append(w.data());
    // The composite date field counts as one entry and its inner edit is not listed. The disabled
    // edit, the check box and the buttons are left out.
    EXPECT_EQ(fields, (QList<QWidget*>{d.dialog.name, d.dialog.amount, d.dialog.date, d.dialog.notes}));
    EXPECT_EQ(d.dialog.GetNextNavigable(d.dialog.amount), d.dialog.date);
    EXPECT_EQ(d.dialog.GetPrevNavigable(d.dialog.name), nullptr);
    // The check box is not in the list, so it has no next field either.
    EXPECT_EQ(d.dialog.GetNextNavigable(d.dialog.check), nullptr);
    // A field enabled after the dialog opened is reached by the next Enter.
    d.dialog.disabled->setEnabled(true);
    d.dialog.date->setFocus();
    d.enter();
    EXPECT_TRUE(d.dialog.disabled->hasFocus());
}

TEST(OwnDialog, TheTextEditorIsAFieldThatEnterMovesInAndOutOf)
{
    PlainDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* title = new QLineEdit(&dialog);
    auto* page = new CImageEdit(&dialog);
    auto* weather = new QLineEdit(&dialog);
    layout->addWidget(title);
    layout->addWidget(page);
    layout->addWidget(weather);
    dialog.resize(320, 300);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Non-empty text makes a stray line break visible: it would show up in the comparison after
    // Enter.
    page->SetText(QStringLiteral("今天"));

    title->setFocus();
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_TRUE(page->hasFocus());
    // Enter leaves the editor for the next field instead of breaking the line.
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_TRUE(weather->hasFocus());
    EXPECT_EQ(page->GetText(), QStringLiteral("今天"));
    QTest::keyClick(weather, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(page->hasFocus());
    dialog.hide();
}

TEST(OwnDialog, ThemeReachesButtonsAndFieldsButNotCheckBoxes)
{
    // The theme colours outlive any one dialog, so they are saved here and put back at the end;
    // otherwise later tests would run with these colours.
    const COLORREF oldBack = ThemeBackColor();
    const COLORREF oldButton = ThemeButtonColor();
    SetThemeBackColor(RGB(230, 240, 250));
    SetThemeButtonColor(RGB(180, 200, 230));
    {
        OpenDialog d;
        EXPECT_EQ(d.dialog.ok->GetColor(BtnColorBackRest), RGB(180, 200, 230));
        EXPECT_EQ(d.dialog.cancel->GetColor(BtnColorBackHover), RGB(180, 200, 230));
        EXPECT_NE(d.dialog.checkButton->GetColor(BtnColorBackRest), RGB(180, 200, 230));
        EXPECT_EQ(d.dialog.date->back, RGB(230, 240, 250));
        EXPECT_EQ(d.dialog.date->buttonColour, RGB(180, 200, 230));
        // The field's own button is the field's business.
        EXPECT_NE(d.dialog.date->button->GetColor(BtnColorBackRest), RGB(180, 200, 230));
        // A point close to the corner, clear of the child controls, shows the dialog's own
        // background.
        EXPECT_EQ(d.dialog.grab().toImage().pixel(2, 2), qRgb(230, 240, 250));
        EXPECT_FALSE(saveScreenshot(&d.dialog, QStringLiteral("dialog_theme")).isEmpty());
        // A new background colour shows at the next repaint of an open dialog.
        SetThemeBackColor(RGB(250, 235, 215));
        EXPECT_EQ(d.dialog.grab().toImage().pixel(2, 2), qRgb(250, 235, 215));
    }
    SetThemeBackColor(oldBack);
    SetThemeButtonColor(oldButton);
}

TEST(OwnDialog, InitialRectanglesAndHeightChange)
{
    QWidget parent;
    parent.setGeometry(50, 60, 900, 700);
    parent.show();
    // The parent on the stack takes ownership through setParent and deletes the dialog when the
    // test ends.
    auto* dialog = new EntryDialog;
    // The window flag has to be passed again: setParent without it would turn the dialog into a
    // plain child embedded in the parent.
    dialog->setParent(&parent, Qt::Dialog);
    // Set before showing, because the rectangles are recorded on opening. No control is numbered
    // 9999, so its rectangle stays null.
    dialog->SetTrackedControls({1002, 9999});
    dialog->show();
    EXPECT_EQ(dialog->GetHeightChange(), 0);
    EXPECT_EQ(dialog->InitialWindowRect().size(), dialog->geometry().size());
    // Recorded in screen coordinates when the dialog opened.
    EXPECT_EQ(dialog->TrackedControlRect(1002),
              QRect(dialog->InitialWindowRect().topLeft() + dialog->amount->mapTo(dialog, QPoint(0, 0)),
                    dialog->amount->size()));
    EXPECT_TRUE(dialog->TrackedControlRect(9999).isNull());
    // Centred on the parent.
    EXPECT_NEAR(dialog->frameGeometry().center().x(), parent.frameGeometry().center().x(), 1);
    EXPECT_NEAR(dialog->frameGeometry().center().y(), parent.frameGeometry().center().y(), 1);
    dialog->resize(dialog->width(), dialog->height() + 40);
    EXPECT_EQ(dialog->GetHeightChange(), 40);
    dialog->hide();
}

TEST(OwnDialog, ItemHelpers)
{
    PlainDialog dialog;
    dialog.resize(400, 200);
    auto* a = new QWidget(&dialog);
    a->setObjectName(QStringLiteral("1097"));
    a->setGeometry(0, 100, 60, 25);
    auto* b = new QWidget(&dialog);
    b->setObjectName(QStringLiteral("1098"));
    b->setGeometry(0, 100, 80, 25);
    // Only 1097 matches a child, which moves from (0, 100) to (5, 90). The numbers 0 and 4242
    // match nothing and are passed over, and the second widget is not listed, so it stays.
    dialog.MoveDlgItems({1097, 0, 4242}, 5, -10);
    EXPECT_EQ(a->pos(), QPoint(5, 90));
    EXPECT_EQ(b->pos(), QPoint(0, 100));
    dialog.ShowDlgItem(1098, false);
    EXPECT_TRUE(b->isHidden());
    dialog.ShowDlgItem(4242, true); // no such child: nothing happens
    // (400 - 30 - 140) / 2 = 115.
    dialog.CenterControlRow({a, nullptr, b}, 30);
    EXPECT_EQ(a->x(), 115);
    EXPECT_EQ(b->x(), 205);
    EXPECT_EQ(a->y(), 90);
}

TEST(OwnDialog, ScriptedDialogsEndWithTheirStepsCodeAndOpenOnesAreCancelled)
{
    // The script must exist before the first modal run; each DoModal then uses up one step, in the
    // order they were added.
    DialogScript script;
    script.answer(IDOK);
    script.next([](COwnDialog& dialog) { dialog.done(101); });
    // This step returns without ending the dialog, so the run is cancelled instead of waiting for
    // a user.
    script.next([](COwnDialog& dialog) { EXPECT_TRUE(dialog.isVisible()); }); // left open
    PlainDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.DoModal(), 101);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(script.unanswered(), 0);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL); // no step left
    EXPECT_EQ(script.unanswered(), 1);
    // All four runs are logged, including the one without a step. The name is that of the base
    // class, as PlainDialog has no Q_OBJECT macro and so no class name of its own in Qt's meta
    // data.
    EXPECT_EQ(script.ran(), QStringList(4, QStringLiteral("COwnDialog")));
}
